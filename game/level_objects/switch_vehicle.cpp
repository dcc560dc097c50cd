/*
 * Shows one button object when a car enters and hides it again through ChangeVehicle, which both
 * the button's click and the car's exit lead to. Hiding that object is all ChangeVehicle does, so
 * calling it twice, by a press and then by leaving, is harmless.
 */
#include "game/level_objects/switch_vehicle.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/level_objects/click_listener.h"
#include "game/play/game_manager.h"

namespace game {

void SwitchVehicle::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Car")) return;
    auto* buttonObject = need(switchCarButton, "switchCarButton");
    if (!buttonObject) return;
    // Shown before the Button lookup, so an object without an engine::Button still appears but
    // gets no listener.
    buttonObject->setActive(true);
    if (auto* button = buttonObject->getComponent<engine::Button>())
        addClickListener(*button, *this, &SwitchVehicle::ChangeVehicle);
}

void SwitchVehicle::onTriggerExit(engine::Collider& other) {
    if (other.object().compareTag("Car")) ChangeVehicle();
}

void SwitchVehicle::ChangeVehicle() {
    if (auto* buttonObject = need(switchCarButton, "switchCarButton")) buttonObject->setActive(false);
}

void SwitchVehicle::reflect(engine::Reflect<SwitchVehicle>& r) {
    r.field("gameManager", &SwitchVehicle::gameManager)
        .field("switchCarButton", &SwitchVehicle::switchCarButton)
        .field("vehicle", &SwitchVehicle::vehicle)
        .field("tempVehicle", &SwitchVehicle::tempVehicle)
        .op("ChangeVehicle", &SwitchVehicle::ChangeVehicle);
}

}  // namespace game
