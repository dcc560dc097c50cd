// WheelCollider: one wheel of the body it sits under. The wheel hangs on a spring from
// its object's position, down the body's up axis, by `suspension` at full extension; a
// ray finds the ground. A controller sets the torques and the steer angle; the physics
// applies them at each step and reports back whether the wheel touches the ground.
#pragma once
#include "engine/core/component.h"

namespace engine {

class WheelCollider : public Component {
public:
    static constexpr const char* kTypeName = "WheelCollider";

    // The wheel's build: read when its body enters the world.

    float radius = 0.35f;               // m
    float suspension = 0.3f;            // spring travel, m
    float suspensionStiffness = 35;     // spring rate per kg of the body, 1/s^2
    float dampingCompression = 4.4f;
    float dampingRelaxation = 2.3f;
    float friction = 6;                 // grip: sideways impulse limit per unit of load
    float rollInfluence = 0.1f;         // 0 keeps a body from rolling over in turns
    ObjectRef wheelModel;               // drawn wheel, posed at the wheel each step

    // Set by a controller; used at every step.
    float motorTorque = 0;   // N m, positive drives forward
    float brakeTorque = 0;   // N m, >= 0
    float steerAngle = 0;    // degrees, positive turns right

    // Written by the physics after each step.
    bool isGrounded = false;
    float rpm = 0;
    float compression = 0;   // 0 fully extended .. 1 fully compressed

    static void reflect(Reflect<WheelCollider>& r);
};

}  // namespace engine
