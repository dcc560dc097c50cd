// StaticCollider: a solid collider with no body, standing still in the world. Code may
// still move it (a tween, an animation); it follows its transform then.
#pragma once
#include "engine/physics/collider_slot.h"
#include "engine/physics/physics_object.h"

namespace engine {

class StaticCollider : public PhysicsObject {
public:
    StaticCollider(btCollisionWorld& world, Collider& collider);
    ~StaticCollider() override;
    StaticCollider(const StaticCollider&) = delete;
    StaticCollider& operator=(const StaticCollider&) = delete;

    bool holds(const Collider& collider) const { return slot_.collider() == &collider; }
    bool alive() const { return slot_.collider() != nullptr; }
    void follow();   // takes up a new pose or shape of the collider

    Collider* colliderAt(int) const override { return slot_.collider(); }
    Rigidbody* rigidbody() const override { return nullptr; }
    int shapeCount() const override { return 1; }
    WorldShape shapeAt(int) const override { return {slot_.collider(), &slot_.shape(), object_.getWorldTransform()}; }

private:
    btCollisionWorld& world_;
    ColliderSlot slot_;
    btCollisionObject object_;
};

}  // namespace engine
