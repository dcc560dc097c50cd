// VehicleRig: a Bullet raycast vehicle on a body with wheel colliders. Before each step it
// hands the wheels' torques and steer angles to Bullet; after it, it writes back what the
// wheels do and poses the drawn wheels.
#pragma once
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/ref.h"
#include "engine/physics/pose.h"
#include "engine/physics/vehicle_raycaster.h"

namespace engine {

class WheelCollider;

class VehicleRig {
public:
    // `bodyPose` is the chassis' world pose (its centre of mass) at the time of building.
    VehicleRig(btDynamicsWorld& world, btRigidBody& chassis, const Pose& bodyPose,
               const std::vector<WheelCollider*>& wheels);
    ~VehicleRig();
    VehicleRig(const VehicleRig&) = delete;
    VehicleRig& operator=(const VehicleRig&) = delete;

    bool hasWheels(const std::vector<WheelCollider*>& wheels) const;
    void beforeStep(float dt);
    void afterStep(float dt);
    void reset();   // after a teleport: the wheels start fresh

private:
    void addWheel(WheelCollider& wheel, const Pose& bodyPose);
    void poseModel(int index, WheelCollider& wheel);

    btDynamicsWorld& world_;
    btRigidBody& chassis_;
    VehicleRaycaster raycaster_;
    btRaycastVehicle::btVehicleTuning tuning_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
    std::vector<Ref<WheelCollider>> wheels_;
    std::vector<float> spin_;   // radians each wheel has rolled, for the drawn wheel
};

}  // namespace engine
