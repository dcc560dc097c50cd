/*
 * Registers a wheel's tuning, its controls and its measured state with reflection.
 */
#include "engine/physics/wheel_collider.h"

namespace engine {

// Only the radius is checked here. VehicleRig::addWheel() limits the tuning values when it builds
// the wheel, so a suspension of 0 becomes 0.01 m of travel. VehicleRig::afterStep() overwrites
// isGrounded, rpm and compression.
void WheelCollider::reflect(Reflect<WheelCollider>& r) {
    r.field("radius", &WheelCollider::radius, NotNegative{})
        .field("suspension", &WheelCollider::suspension)
        .field("suspensionStiffness", &WheelCollider::suspensionStiffness)
        .field("dampingCompression", &WheelCollider::dampingCompression)
        .field("dampingRelaxation", &WheelCollider::dampingRelaxation)
        .field("friction", &WheelCollider::friction)
        .field("rollInfluence", &WheelCollider::rollInfluence)
        .field("wheelModel", &WheelCollider::wheelModel)
        .field("motorTorque", &WheelCollider::motorTorque)
        .field("brakeTorque", &WheelCollider::brakeTorque)
        .field("steerAngle", &WheelCollider::steerAngle)
        .field("isGrounded", &WheelCollider::isGrounded)
        .field("rpm", &WheelCollider::rpm)
        .field("compression", &WheelCollider::compression);
}

}  // namespace engine
