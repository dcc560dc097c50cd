/*
 * Translates trigger events of one zone into a flag on the shared Parking object. The colliderType
 * setting selects both the tag to look for and the flag to write, so the two must stay paired.
 */
#include "game/level_objects/parking_collider.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/level_objects/parking.h"

namespace game {

namespace {
constexpr engine::EnumName kColliderTypes[] = {{"front", 0}, {"rear", 1}};
}

std::span<const engine::EnumName> enumNames(ParkingCollider::ColliderType) { return kColliderTypes; }

bool ParkingCollider::watches(const engine::Collider& other) const {
    const char* tag = colliderType == ColliderType::front ? "Car Front Collider" : "Car Rear Collider";
    return other.object().compareTag(tag);
}

void ParkingCollider::setFlag(Parking& bay, bool inside) const {
    (colliderType == ColliderType::front ? bay.frontTriger : bay.rearTriger) = inside;
}

// Detection runs on entries only: there is no per-frame test of both flags.
void ParkingCollider::onTriggerEnter(engine::Collider& other) {
    auto* bay = need(parking, "parking");
    if (!bay) return;
    if (watches(other)) {
        // The flag must be set before CheckParking(), which reads it; in reverse order the second
        // end to arrive would not be detected.
        setFlag(*bay, true);
        bay->CheckParking();
    }
    bay->changeImgeColor(kEntryColor);
}

void ParkingCollider::onTriggerExit(engine::Collider& other) {
    auto* bay = need(parking, "parking");
    if (!bay) return;
    // Clearing the flag means this end must enter again before the bay can count as parked.
    if (watches(other)) setFlag(*bay, false);
    bay->changeImgeColor(kExitColor);
}

void ParkingCollider::reflect(engine::Reflect<ParkingCollider>& r) {
    r.field("colliderType", &ParkingCollider::colliderType).field("parking", &ParkingCollider::parking);
}

}  // namespace game
