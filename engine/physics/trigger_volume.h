// TriggerVolume: a trigger collider as a Bullet ghost object. The ghost's overlap list (the
// broadphase pairs it is in, by bounding boxes) names the candidates; each candidate pair's
// own narrowphase decides.
#pragma once
#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include "engine/physics/collider_slot.h"
#include "engine/physics/pair_contacts.h"
#include "engine/physics/pair_tracker.h"
#include "engine/physics/physics_object.h"

namespace engine {

class TriggerVolume : public PhysicsObject {
public:
    TriggerVolume(btCollisionWorld& world, Collider& collider, Rigidbody* body);
    ~TriggerVolume() override;
    TriggerVolume(const TriggerVolume&) = delete;
    TriggerVolume& operator=(const TriggerVolume&) = delete;

    bool holds(const Collider& collider, const Rigidbody* body) const;
    bool alive() const { return slot_.collider() != nullptr; }
    void follow();   // takes up the collider's current pose (after the bodies moved)
    // Adds to `found` every collider of another object that overlaps this trigger now.
    void findOverlaps(PairContacts& contacts, PairTracker& found);

    Collider* colliderAt(int) const override { return slot_.collider(); }
    Rigidbody* rigidbody() const override { return body_.get(); }
    int shapeCount() const override { return 1; }
    WorldShape shapeAt(int) const override { return {slot_.collider(), &slot_.shape(), ghost_.getWorldTransform()}; }

private:
    btCollisionWorld& world_;
    ColliderSlot slot_;
    Ref<Rigidbody> body_;
    bool attached_;
    btGhostObject ghost_;
};

}  // namespace engine
