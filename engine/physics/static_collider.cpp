#include "engine/physics/static_collider.h"

#include "engine/physics/collision_groups.h"

namespace engine {

StaticCollider::StaticCollider(btCollisionWorld& world, Collider& collider) : world_(world), slot_(collider) {
    object_.setCollisionShape(&slot_.shape());
    object_.setWorldTransform(colliderPose(collider).toBt());
    object_.setUserPointer(static_cast<PhysicsObject*>(this));
    object_.setFriction(0.8f);
    // Scenery never wakes up by itself; bodies that touch it are awake anyway.
    object_.setActivationState(ISLAND_SLEEPING);
    world_.addCollisionObject(&object_, collision_groups::kStatic, collision_groups::kStaticMask);
}

StaticCollider::~StaticCollider() { world_.removeCollisionObject(&object_); }

void StaticCollider::follow() {
    if (!slot_.changed()) return;
    bool reshaped = slot_.reshape();
    bool moved = slot_.moved();
    if (!reshaped && !moved) return;
    if (reshaped) object_.setCollisionShape(&slot_.shape());
    object_.setWorldTransform(colliderPose(*slot_.collider()).toBt());
    world_.updateSingleAabb(&object_);
}

}  // namespace engine
