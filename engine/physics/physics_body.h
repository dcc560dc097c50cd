// PhysicsBody: a Rigidbody in the Bullet world. Its solid colliders (on its object and
// below, down to another body) form one compound shape; wheel colliders below it make it
// a raycast vehicle. Dynamic bodies write their pose back to the transform after each
// step; kinematic ones follow the transform; either follows an object moved by code.
#pragma once
#include <memory>
#include <vector>

#include "engine/physics/collider_slot.h"
#include "engine/physics/physics_object.h"
#include "engine/physics/vehicle_rig.h"

namespace engine {

class Object;
class WheelCollider;

class PhysicsBody : public PhysicsObject {
public:
    struct Parts {
        std::vector<Collider*> solids;
        std::vector<WheelCollider*> wheels;
    };
    PhysicsBody(btDiscreteDynamicsWorld& world, Rigidbody& rigidbody, const Parts& parts);
    ~PhysicsBody() override;
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    // True when this body was built from exactly these parts, in the same mode.
    bool builtFrom(const Rigidbody& rigidbody, const Parts& parts) const;
    bool alive() const { return rigidbody_.get() != nullptr; }
    Object* object() const;
    bool modeChanged() const;   // made kinematic or dynamic since it was built
    void beforeStep(float dt);
    void afterStep(float dt);
    void stop();   // placed by code: take up the transform and stand still

    Collider* colliderAt(int childIndex) const override;
    Rigidbody* rigidbody() const override { return rigidbody_.get(); }
    const btCollisionObject& collisionObject() const { return *body_; }
    int shapeCount() const override { return static_cast<int>(parts_.size()); }
    WorldShape shapeAt(int index) const override;

private:
    struct Part {
        ColliderSlot slot;
        Pose local;   // relative to the centre of mass
    };
    Pose objectPose() const;        // the body's object, from its transform
    Pose centreOfMass() const;      // offset of the centre of mass from the object
    void buildCompound();
    void followParts();
    void followTransform();
    void applyMassAndDamping();
    void applyPending();
    void writeBack(float dt);

    btDiscreteDynamicsWorld& world_;
    Ref<Rigidbody> rigidbody_;
    bool kinematic_;
    std::vector<Part> parts_;
    btCompoundShape compound_;
    btDefaultMotionState motion_;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<VehicleRig> vehicle_;
    std::uint64_t seenVersion_ = 0;   // the object's transform version we last matched
    float mass_ = 0;
};

}  // namespace engine
