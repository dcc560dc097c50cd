// PhysicsObject: what stands behind one Bullet collision object (its user pointer): the
// colliders whose shapes it holds, and the body they belong to.
#pragma once
#include <btBulletDynamicsCommon.h>

namespace engine {

class Collider;
class Rigidbody;

// One collider's shape where it stands in the world.
struct WorldShape {
    Collider* collider = nullptr;   // null when the collider is gone
    const btConvexShape* shape = nullptr;
    btTransform pose;
};

class PhysicsObject {
public:
    virtual ~PhysicsObject() = default;
    virtual Collider* colliderAt(int childIndex) const = 0;   // a contact's shape index
    virtual Rigidbody* rigidbody() const = 0;                 // null: static
    virtual int shapeCount() const = 0;
    virtual WorldShape shapeAt(int index) const = 0;          // 0 <= index < shapeCount()

    static PhysicsObject* of(const btCollisionObject* object) {
        return object ? static_cast<PhysicsObject*>(object->getUserPointer()) : nullptr;
    }
};

}  // namespace engine
