// PhysicsObject: what stands behind one Bullet collision object (its user pointer): the
// colliders whose shapes it holds, and the body they belong to.
#pragma once
#include <functional>

#include <btBulletDynamicsCommon.h>

namespace engine {

class Collider;
class Rigidbody;

class PhysicsObject {
public:
    using ShapeVisit = std::function<void(Collider&, const btConvexShape&, const btTransform&)>;
    virtual ~PhysicsObject() = default;
    virtual Collider* colliderAt(int childIndex) const = 0;   // a contact's shape index
    virtual Rigidbody* rigidbody() const = 0;                 // null: static
    virtual void forEachShape(const ShapeVisit& visit) const = 0;   // live colliders, world poses

    static PhysicsObject* of(const btCollisionObject* object) {
        return object ? static_cast<PhysicsObject*>(object->getUserPointer()) : nullptr;
    }
};

}  // namespace engine
