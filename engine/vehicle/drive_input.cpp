/*
 * Merges the on-screen controls and the engine's drive axes into one DriveInput per call.
 * fromMobile reads the pedals and picks the steering source by the mobile controller mode; read
 * then adds the axes and bounds the steering. No state is kept between calls.
 */
#include "engine/vehicle/drive_input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/vehicle/mobile_inputs.h"
#include "engine/vehicle/vehicle_settings.h"

namespace engine {

namespace {
constexpr float kTiltGain = 2.0f;        // sideways g for full lock: about 30 degrees of tilt
constexpr float kTiltDeadZone = 0.05f;

// An empty slot or a disabled control counts as released.
float valueOf(const ComponentRef<InputControl>& control) {
    const InputControl* c = control.get();
    return c && c->isActiveAndEnabled() ? c->value : 0.0f;
}

float tiltSteer(float sideways) {
    // The dead zone drops small tilts; beyond it 0.25 g gives 0.5 and 0.5 g gives full lock.
    if (!std::isfinite(sideways) || std::abs(sideways) < kTiltDeadZone) return 0;
    return std::clamp(sideways * kTiltGain, -1.0f, 1.0f);
}

DriveInput fromMobile(Engine& engine, const MobileInputs& mobile) {
    DriveInput in{valueOf(mobile.gas), valueOf(mobile.brake), 0};
    switch (VehicleSettings::of(engine).mobileControllerMode) {
        case VehicleSettings::kGyro:
            // A player holding a game controller steers with it; the device's tilt would fight it.
            if (!engine.input().gamepad().connected) in.steer = tiltSteer(engine.input().acceleration().x);
            break;
        case VehicleSettings::kSteeringWheel:
            if (const auto* wheel = mobile.steeringWheel.get(); wheel && wheel->isActiveAndEnabled()) in.steer = wheel->value;
            break;
        default: in.steer = valueOf(mobile.right) - valueOf(mobile.left); break;
    }
    return in;
}

// The finite check comes first because std::clamp would let NaN through.
float unit(float v, float low) { return std::isfinite(v) ? std::clamp(v, low, 1.0f) : 0.0f; }
}  // namespace

DriveInput DriveInput::read(Engine& engine, const MobileInputs* mobile) {
    DriveAxes keys = engine.input().driveAxes();
    DriveInput in = mobile ? fromMobile(engine, *mobile) : DriveInput{};
    // For a pedal the stronger source wins, whereas steering adds up: 0.7 and 0.6 clamp to 1, and
    // full left with full right cancel to 0.
    in.gas = std::max(in.gas, unit(keys.gas, 0));
    in.brake = std::max(in.brake, unit(keys.brake, 0));
    in.steer = unit(in.steer + unit(keys.steer, -1), -1);
    return in;
}

}  // namespace engine
