/*
 * Drives a Bullet raycast vehicle from wheel components and reports back to them. The constructor
 * adds the wheels and registers the vehicle as a world action, so Bullet updates it inside the
 * step. beforeStep() must therefore run ahead of the step and afterStep() behind it. wheels_,
 * spin_ and Bullet's own wheel list share one index, which is why wheels are only ever appended to
 * all three together.
 */
#include "engine/physics/vehicle_rig.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/wheel_collider.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265f;
}  // namespace

VehicleRig::VehicleRig(btDynamicsWorld& world, btRigidBody& chassis, const Pose& bodyPose,
                       const std::vector<WheelCollider*>& wheels)
    : world_(world), chassis_(chassis), raycaster_(world, chassis) {
    vehicle_ = std::make_unique<btRaycastVehicle>(tuning_, &chassis_, &raycaster_);
    // Right is x, up is y and forward is z, which the wheel directions, the front-wheel test and
    // the forward vector in afterStep() all rely on.
    vehicle_->setCoordinateSystem(0, 1, 2);
    for (WheelCollider* wheel : wheels) addWheel(*wheel, bodyPose);
    chassis_.setActivationState(DISABLE_DEACTIVATION);   // an idle car still answers the throttle
    world_.addAction(vehicle_.get());
}

// The world holds a plain pointer to the vehicle, so it is taken out before vehicle_ frees it.
VehicleRig::~VehicleRig() { world_.removeAction(vehicle_.get()); }

void VehicleRig::addWheel(WheelCollider& wheel, const Pose& bodyPose) {
    // The mount is relative to the centre of mass, in body axes. With an unrotated body at (0, 1,
    // 0), a wheel at (0.8, 0.5, 1.2) mounts at (0.8, -0.5, 1.2), and its positive z makes it a
    // front wheel.
    glm::vec3 mount = bodyPose.inverse().rotation * (wheel.transform().position() - bodyPose.position);
    // The floor keeps later divisions by the radius finite.
    float radius = std::max(0.01f, wheel.radius);
    float travel = std::max(0.01f, wheel.suspension);
    btWheelInfo& info = vehicle_->addWheel(toBt(mount), btVector3(0, -1, 0), btVector3(-1, 0, 0), travel, radius,
                                           tuning_, mount.z > 0);
    info.m_suspensionStiffness = std::max(0.0f, wheel.suspensionStiffness);
    info.m_wheelsDampingCompression = std::max(0.0f, wheel.dampingCompression);
    info.m_wheelsDampingRelaxation = std::max(0.0f, wheel.dampingRelaxation);
    info.m_frictionSlip = std::max(0.0f, wheel.friction);
    info.m_rollInfluence = std::clamp(wheel.rollInfluence, 0.0f, 1.0f);
    info.m_maxSuspensionTravelCm = travel * 100;
    // Bullet's default cap (6000 N) would let a heavy car sit on its bump stops.
    info.m_maxSuspensionForce = 50 * 9.81f / std::max(1e-6f, chassis_.getInvMass());
    wheels_.emplace_back(&wheel);
    spin_.push_back(0);
}

// Order counts, because wheels are matched by index; a stored reference that now reads null also
// fails to match a live wheel.
bool VehicleRig::hasWheels(const std::vector<WheelCollider*>& wheels) const {
    if (wheels.size() != wheels_.size()) return false;
    for (std::size_t i = 0; i < wheels.size(); ++i)
        if (wheels_[i].get() != wheels[i]) return false;
    return true;
}

void VehicleRig::beforeStep(float dt) {
    for (int i = 0; i < static_cast<int>(wheels_.size()); ++i) {
        WheelCollider* wheel = wheels_[i].get();
        if (!wheel) continue;
        // Taken from Bullet because that copy has the floor applied. A motor torque of 300 on a
        // 0.3 m wheel becomes a force of 1000 N; a brake torque of 600 over a 0.02 s step becomes
        // an impulse of 40.
        float radius = vehicle_->getWheelInfo(i).m_wheelsRadius;
        vehicle_->applyEngineForce(wheel->motorTorque / radius, i);
        // Bullet takes the brake as the largest impulse per step that holds the wheel.
        vehicle_->setBrake(std::max(0.0f, wheel->brakeTorque) / radius * dt, i);
        vehicle_->setSteeringValue(wheel->steerAngle * kPi / 180, i);
    }
}

void VehicleRig::afterStep(float dt) {
    for (int i = 0; i < static_cast<int>(wheels_.size()); ++i) {
        WheelCollider* wheel = wheels_[i].get();
        if (!wheel) continue;
        const btWheelInfo& info = vehicle_->getWheelInfo(i);
        wheel->isGrounded = info.m_raycastInfo.m_isInContact;
        float travel = info.m_maxSuspensionTravelCm / 100;
        // With 0.3 m of travel, a suspension length of 0.1 m gives about 0.67; at full length it
        // is 0.
        wheel->compression = std::clamp(1 - info.m_raycastInfo.m_suspensionLength / std::max(1e-4f, travel), 0.0f, 1.0f);
        btVector3 forward = chassis_.getWorldTransform().getBasis() * btVector3(0, 0, 1);
        // Rolling speed is the chassis' speed at the contact point along its forward axis, so it
        // ignores steering and wheel slip. Bullet wants the point as an offset from the centre of
        // mass.
        float rolling = chassis_.getVelocityInLocalPoint(info.m_raycastInfo.m_contactPointWS -
                                                         chassis_.getCenterOfMassPosition()).dot(forward);
        // At 3 m/s a 0.3 m wheel turns about 95 times a minute.
        wheel->rpm = rolling / (2 * kPi * info.m_wheelsRadius) * 60;
        // Wrapping at a full turn keeps the angle small, so a float does not lose precision on a
        // long drive. Reversing makes it negative.
        spin_[i] = std::fmod(spin_[i] + rolling * dt / info.m_wheelsRadius, 2 * kPi);
        poseModel(i, *wheel);
    }
}

void VehicleRig::poseModel(int index, WheelCollider& wheel) {
    Object* model = wheel.wheelModel.get();
    if (!model) return;
    // False places the wheel from the chassis' actual transform, not the motion state's
    // interpolated one, in line with the rotation read below.
    vehicle_->updateWheelTransform(index, false);
    const btWheelInfo& info = vehicle_->getWheelInfo(index);
    glm::quat chassis = toGlm(chassis_.getWorldTransform().getRotation());
    glm::quat steer = glm::angleAxis(wheel.steerAngle * kPi / 180, glm::vec3(0, 1, 0));
    glm::quat roll = glm::angleAxis(spin_[index], glm::vec3(1, 0, 0));
    // Applied right to left: roll about the axle, then steer, then turn with the chassis. Only the
    // position comes from Bullet's wheel transform.
    model->transform().setPositionAndRotation(toGlm(info.m_worldTransform.getOrigin()), chassis * steer * roll);
}

// The chassis must already be at its new pose, since the wheel transforms are recomputed from it.
// The rolled angles in spin_ are kept.
void VehicleRig::reset() {
    vehicle_->resetSuspension();
    for (int i = 0; i < vehicle_->getNumWheels(); ++i) vehicle_->updateWheelTransform(i, false);
}

}  // namespace engine
