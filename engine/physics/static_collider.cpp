/*
 * Enters one collider into the broadphase under a hand-made proxy and keeps that proxy true to it.
 * A change watch calls wake(), which queues the object in the shared woken list, and follow()
 * later takes up the new pose or shape. Both follow() and the destructor first wake the bodies
 * paired with the proxy. The world and the woken list must outlive the object, since its
 * destructor uses both.
 */
#include "engine/physics/static_collider.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/collision_groups.h"

namespace engine {

StaticCollider::StaticCollider(btCollisionWorld& world, Collider& collider, std::vector<StaticCollider*>& woken)
    : world_(world), woken_(woken), slot_(collider) {
    object_.setCollisionShape(&slot_.shape());
    object_.setWorldTransform(colliderPose(collider).toBt());
    // Stored as a PhysicsObject*, because a void* has to be cast back to the same pointer type it
    // was made from.
    object_.setUserPointer(static_cast<PhysicsObject*>(this));
    object_.setFriction(0.8f);
    // Scenery never wakes up by itself; bodies that touch it are awake anyway.
    object_.setActivationState(ISLAND_SLEEPING);
    btVector3 low, high;
    slot_.shape().getAabb(object_.getWorldTransform(), low, high);
    object_.setBroadphaseHandle(world_.getBroadphase()->createProxy(low, high, slot_.shape().getShapeType(), &object_,
                                                                    collision_groups::kStatic,
                                                                    collision_groups::kStaticMask, world_.getDispatcher()));
    moved_.watch(collider.transform().watches());
    reshaped_.watch(collider.shapeWatches());
}

// The order matters: touching bodies are found through the pair cache, so they are woken before
// the pairs are cleaned, and the pairs go before the proxy they point to. Leaving the woken list
// last keeps a dangling pointer out of it.
StaticCollider::~StaticCollider() {
    wakeTouching();
    btBroadphaseProxy* proxy = object_.getBroadphaseHandle();
    world_.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(proxy, world_.getDispatcher());
    world_.getBroadphase()->destroyProxy(proxy, world_.getDispatcher());
    if (awake_) std::erase(woken_, this);
}

// The flag keeps the list free of duplicates: a collider moved three times and reshaped once
// between steps is queued once.
void StaticCollider::wake() {
    if (awake_) return;
    awake_ = true;
    woken_.push_back(this);
}

// Clears the flag but leaves the list entry in place, so the caller has to empty the list after
// walking it.
void StaticCollider::follow() {
    awake_ = false;
    bool reshaped = slot_.reshape();
    bool moved = slot_.moved();
    if (!reshaped && !moved) return;
    // Done before the bounds are updated, while the pairs still describe the old place and so name
    // the bodies resting there.
    wakeTouching();
    if (reshaped) object_.setCollisionShape(&slot_.shape());
    object_.setWorldTransform(colliderPose(*slot_.collider()).toBt());
    world_.updateSingleAabb(&object_);
}

// A body asleep on the scenery would stay where it is, in the air, when the scenery moves
// away or goes: the bodies whose bounds meet it are woken first.
void StaticCollider::wakeTouching() {
    const btBroadphaseProxy* self = object_.getBroadphaseHandle();
    btBroadphasePairArray& pairs = world_.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphasePair& pair = pairs[i];
        btBroadphaseProxy* other = pair.m_pProxy0 == self ? pair.m_pProxy1 : pair.m_pProxy1 == self ? pair.m_pProxy0 : nullptr;
        if (other) static_cast<btCollisionObject*>(other->m_clientObject)->activate();
    }
}

}  // namespace engine
