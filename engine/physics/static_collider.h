// StaticCollider: a solid collider with no body, standing still in the world. It lives in
// the broadphase only, outside the world's list of objects, so Bullet's passes over every
// object each step (bounds, islands, kinematic state) never visit scenery; contacts, rays
// and triggers find it through the broadphase as before. Code may still move or reshape it
// (a tween, a script): its transform and its collider tell it so, it joins the world's
// list of woken statics, and it takes up the change before the next step.
#pragma once
#include <vector>

#include "engine/core/change_watch.h"
#include "engine/physics/collider_slot.h"
#include "engine/physics/physics_object.h"

namespace engine {

class StaticCollider : public PhysicsObject {
public:
    // `woken` is where it puts itself when its collider moved or changed shape.
    StaticCollider(btCollisionWorld& world, Collider& collider, std::vector<StaticCollider*>& woken);
    ~StaticCollider() override;
    StaticCollider(const StaticCollider&) = delete;
    StaticCollider& operator=(const StaticCollider&) = delete;

    bool alive() const { return slot_.collider() != nullptr; }
    void follow();   // takes up a new pose or shape of the collider

    Collider* colliderAt(int) const override { return slot_.collider(); }
    Rigidbody* rigidbody() const override { return nullptr; }
    int shapeCount() const override { return 1; }
    WorldShape shapeAt(int) const override { return {slot_.collider(), &slot_.shape(), object_.getWorldTransform()}; }

private:
    struct Wake : ChangeWatch {
        explicit Wake(StaticCollider& owner) : owner(owner) {}
        void changed() override { owner.wake(); }
        StaticCollider& owner;
    };
    void wake();
    void wakeTouching();

    btCollisionWorld& world_;
    std::vector<StaticCollider*>& woken_;
    ColliderSlot slot_;
    btCollisionObject object_;
    Wake moved_{*this}, reshaped_{*this};
    bool awake_ = false;
};

}  // namespace engine
