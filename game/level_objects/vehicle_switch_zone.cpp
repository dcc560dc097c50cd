/*
 * Funnels tagged entries and exits into occupied, which passes the new state on to the car and the
 * border. Subclasses choose the tag through vehicleTag and what being in range means for the car
 * through inRange.
 */
#include "game/level_objects/vehicle_switch_zone.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/level_objects/moveable_car.h"

namespace game {

void VehicleSwitchZone::onTriggerEnter(engine::Collider& other) {
    if (other.object().compareTag(vehicleTag())) occupied(true);
}

void VehicleSwitchZone::onTriggerExit(engine::Collider& other) {
    if (other.object().compareTag(vehicleTag())) occupied(false);
}

// Car and border are looked up separately, so one being unset does not stop the other from
// updating.
void VehicleSwitchZone::occupied(bool inside) {
    if (auto* car = need(moveableCar, "moveableCar")) inRange(*car, inside);
    if (auto* border = need(parkingBorder, "parkingBorder")) border->color = inside ? kOccupied : kFree;
}

void VehicleSwitchZone::reflect(engine::Reflect<VehicleSwitchZone>& r) {
    r.field("moveableCar", &VehicleSwitchZone::moveableCar).field("parkingBorder", &VehicleSwitchZone::parkingBorder);
}

}  // namespace game
