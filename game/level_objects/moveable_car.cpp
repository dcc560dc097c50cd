/*
 * Passes driving control between the player's vehicle and this one by way of a shared button. The
 * zone callbacks show the button and wire its click to one of the two Switch methods, and both of
 * those end in handOver(). Leaving a zone hides the button and clears its listeners, whereas a
 * handover hides it and leaves them in place.
 */
#include "game/level_objects/moveable_car.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/vehicle/car_camera.h"
#include "engine/vehicle/car_controller.h"
#include "game/level_objects/click_listener.h"
#include "game/level_objects/forklifter.h"
#include "game/play/camera_handler.h"
#include "game/play/game_manager.h"

namespace game {

namespace {
// The numbers must match the VehicleType values.
constexpr engine::EnumName kVehicleTypes[] = {{"Car", 0}, {"Forklift", 1}};
}

std::span<const engine::EnumName> enumNames(MoveableCar::VehicleType) { return kVehicleTypes; }

void MoveableCar::start() {
    // Replaces whatever reference was set beforehand with the controller on this object, then
    // switches its input off so that the parked vehicle does not drive along with the player's.
    carController.reset(object().getComponent<engine::CarController>());
    if (auto* own = need(carController, "carController")) own->canControl = false;
}

void MoveableCar::PlayerCarInRange() {
    auto* button = need(SwitchButton, "SwitchButton");
    if (!button) return;
    button->object().setActive(true);
    // The listener holds a ComponentRef instead of a raw pointer because the click may come after
    // this component is gone. It also remembers the current wiring number.
    button->onClick.addListener([self = engine::ComponentRef<MoveableCar>(this), wiring = takeOverWiring] {
        if (auto* car = self.get(); car && car->takeOverWiring == wiring) car->SwitchToMoveableCar();
    });
}

void MoveableCar::MoveableCarInRange() {
    auto* button = need(SwitchButton, "SwitchButton");
    if (!button) return;
    button->object().setActive(true);
    // A take-over listener may still be on the button, since handOver() does not clear it. If it
    // stored 0, raising the count to 1 makes its comparison fail, so a click runs just the
    // hand-back; a take-over wired later stores 1 and works.
    ++takeOverWiring;
    addClickListener(*button, *this, &MoveableCar::SwitchToPlayerCar);
}

void MoveableCar::PlayerCarNotInRange() { hideButton(true); }
void MoveableCar::MoveableCarNotInRange() { hideButton(true); }

void MoveableCar::hideButton(bool clearListeners) {
    auto* button = need(SwitchButton, "SwitchButton");
    if (!button) return;
    button->object().setActive(false);
    if (clearListeners) button->onClick.removeAllListeners();
}

void MoveableCar::SwitchToMoveableCar() {
    auto* gm = need(gameManager, "gameManager");
    handOver(gm ? gm->playerCarController.get() : nullptr, carController.get(), true);
}

void MoveableCar::SwitchToPlayerCar() {
    auto* gm = need(gameManager, "gameManager");
    handOver(carController.get(), gm ? gm->playerCarController.get() : nullptr, false);
}

// The steps in the order the player sees them: button away, old car off, camera over,
// new car on, then the fork controls of a forklift.
void MoveableCar::handOver(engine::CarController* from, engine::CarController* to, bool forkControls) {
    hideButton(false);
    // The old vehicle loses control before the new one gains it, so the two never both accept
    // input during the switch.
    if (from) from->canControl = false;
    // Plain get() is enough, as both callers have already run need() on this reference.
    auto* gm = gameManager.get();
    auto* handler = gm ? need(gm->cameraHandler, "gameManager.cameraHandler") : nullptr;
    if (auto* camera = handler ? need(handler->carCam, "gameManager.cameraHandler.carCam") : nullptr)
        camera->setTarget(to);
    if (to) to->canControl = true;
    if (vehicleType != VehicleType::Forklift) return;
    auto* fork = object().getComponent<Forklifter>();
    if (!fork) {
        reportMissing("Forklifter");
        return;
    }
    forkControls ? fork->ShowControls() : fork->HideControls();
}

void MoveableCar::reflect(engine::Reflect<MoveableCar>& r) {
    r.field("vehicleType", &MoveableCar::vehicleType)
        .field("gameManager", &MoveableCar::gameManager)
        .field("carController", &MoveableCar::carController)
        .field("SwitchButton", &MoveableCar::SwitchButton)
        .op("PlayerCarInRange", &MoveableCar::PlayerCarInRange)
        .op("PlayerCarNotInRange", &MoveableCar::PlayerCarNotInRange)
        .op("SwitchToMoveableCar", &MoveableCar::SwitchToMoveableCar)
        .op("MoveableCarInRange", &MoveableCar::MoveableCarInRange)
        .op("MoveableCarNotInRange", &MoveableCar::MoveableCarNotInRange)
        .op("SwitchToPlayerCar", &MoveableCar::SwitchToPlayerCar)
        .op("ChangeColorOfSprite", &MoveableCar::ChangeColorOfSprite);
}

}  // namespace game
