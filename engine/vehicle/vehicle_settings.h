// VehicleSettings: the vehicle package's process-wide settings; a restart starts afresh.
#pragma once
#include "engine/core/engine.h"

namespace engine {

struct VehicleSettings {
    static constexpr int kTouchScreen = 0;     // gas, brake, left and right buttons
    static constexpr int kGyro = 1;            // steering by tilting the device
    static constexpr int kSteeringWheel = 2;   // an on-screen steering wheel
    int mobileControllerMode = kTouchScreen;

    static VehicleSettings& of(Engine& engine) { return engine.global<VehicleSettings>(); }
};

}  // namespace engine
