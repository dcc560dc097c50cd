/*
 * Ties a vehicle's headlights to the enabled state of this component, through a reference looked
 * up on enabling and reused on disabling.
 */
#include "game/level_objects/headlight_switch.h"

#include "engine/core/object.h"
#include "game/level_objects/vehicle_lights.h"

namespace game {

VehicleLights* HeadlightSwitch::findLights() {
    // The search starts at this object itself and climbs until the first match.
    for (engine::Object* o = &object(); o; o = o->parent())
        if (auto* found = o->getComponent<VehicleLights>()) return found;
    reportMissing("VehicleLights (on the vehicle)");
    return nullptr;
}

void HeadlightSwitch::onEnable() {
    lights_.reset(findLights());
    if (auto* l = lights_.get()) l->SetHeadlights(true);
}

void HeadlightSwitch::onDisable() {
    if (auto* l = lights_.get()) l->SetHeadlights(false);
}

}  // namespace game
