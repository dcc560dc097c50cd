#include "game/level_objects/vehicle.h"

#include "engine/core/object.h"
#include "engine/physics/collision.h"
#include "game/play/game_manager.h"

namespace game {

namespace {
constexpr engine::EnumName kVehicleTypes[] = {{"Car", 0}, {"Bus", 1}, {"Truck", 2}, {"ForkLift", 3}};
}

std::span<const engine::EnumName> enumNames(Vehicle::VehicleType) { return kVehicleTypes; }

// Every hazard contact schedules its own re-arm and none is cancelled, so a free contact
// soon after a costly one can re-arm the vehicle less than 3 s after that costly hit.
void Vehicle::onCollisionEnter(const engine::Collision& collision) {
    engine::Object* hit = collision.gameObject;
    if (!hit || !hit->compareTag("Hurdle")) return;
    if (reciveHit) {
        if (auto* gm = need(gameManager, "gameManager")) gm->hitDamage(1, hit);
        reciveHit = false;
    }
    invoke("HitOn", kRearmDelay);
}

void Vehicle::reflect(engine::Reflect<Vehicle>& r) {
    r.field("vehicle", &Vehicle::vehicle)
        .field("gameManager", &Vehicle::gameManager)
        .field("reciveHit", &Vehicle::reciveHit)
        .op("HitOn", &Vehicle::HitOn)
        .op("SoundOn", &Vehicle::SoundOn)
        .op("SoundOff", &Vehicle::SoundOff)
        .op("AddFuel", &Vehicle::AddFuel)
        .op("Repair", &Vehicle::Repair);
}

}  // namespace game
