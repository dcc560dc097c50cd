/*
 * Registers a Bullet ghost object for one trigger collider and turns its broadphase overlaps into
 * collider pairs. Whether a body was given at construction fixes its flags, group and mask for
 * life, and holds() tells whether that setup still fits. follow() has to run before
 * findOverlaps(), or the overlaps are judged at the old pose.
 */
#include "engine/physics/trigger_volume.h"

#include "engine/physics/collision_groups.h"
#include "engine/physics/rigidbody.h"

namespace engine {

TriggerVolume::TriggerVolume(btCollisionWorld& world, Collider& collider, Rigidbody* body)
    : world_(world), slot_(collider), body_(body), attached_(body != nullptr) {
    ghost_.setCollisionShape(&slot_.shape());
    ghost_.setWorldTransform(colliderPose(collider).toBt());
    ghost_.setUserPointer(static_cast<PhysicsObject*>(this));
    int flags = btCollisionObject::CF_NO_CONTACT_RESPONSE;
    flags |= attached_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    ghost_.setCollisionFlags(flags);
    // Awake for good: a pair's collision algorithm only keeps contacts for a pair with an
    // awake side, and a zone must still see a body that fell asleep inside it.
    ghost_.setActivationState(DISABLE_DEACTIVATION);
    using namespace collision_groups;
    world_.addCollisionObject(&ghost_, attached_ ? kMovingTrigger : kFixedTrigger,
                              attached_ ? kMovingTriggerMask : kFixedTriggerMask);
}

// Runs before the members are destroyed, so the world lets go of the ghost while it still exists.
TriggerVolume::~TriggerVolume() { world_.removeCollisionObject(&ghost_); }

// attached_ is compared as well because body_ alone can mislead: if it reads null after a body was
// given, asking with a null body would match, though the ghost still has the flags and group of a
// moving trigger.
bool TriggerVolume::holds(const Collider& collider, const Rigidbody* body) const {
    return slot_.collider() == &collider && body_.get() == body && attached_ == (body != nullptr);
}

// Unlike a solid collider this wakes nobody, since a ghost without contact response holds nothing
// up.
void TriggerVolume::follow() {
    if (!slot_.changed()) return;
    // Both questions are asked before the test, so a reshape does not cause the move to go
    // unasked.
    bool reshaped = slot_.reshape();
    bool moved = slot_.moved();
    if (!reshaped && !moved) return;
    if (reshaped) ghost_.setCollisionShape(&slot_.shape());
    ghost_.setWorldTransform(colliderPose(*slot_.collider()).toBt());
    world_.updateSingleAabb(&ghost_);
}

// One candidate can give several pairs: a body whose parts 0 and 2 overlap the trigger adds two,
// one for each part that still has a collider.
void TriggerVolume::findOverlaps(PairContacts& contacts, PairTracker& found) {
    Collider* self = slot_.collider();
    if (!self) return;
    Rigidbody* body = body_.get();
    for (int i = 0; i < ghost_.getNumOverlappingObjects(); ++i) {
        btCollisionObject* candidate = ghost_.getOverlappingObject(i);
        PhysicsObject* other = PhysicsObject::of(candidate);
        if (!other) continue;
        Rigidbody* otherBody = other->rigidbody();
        // Scenery meets scenery never; a body never meets its own parts.
        if ((!body && !otherBody) || (body && body == otherBody)) continue;
        for (int part : contacts.overlappingParts(ghost_, *candidate))
            if (Collider* c = other->colliderAt(part)) found.add(*self, *c);
    }
}

}  // namespace engine
