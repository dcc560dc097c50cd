// DriveInput: what the player asks of the car this step, from the on-screen controls
// (by the mobile controller mode) and from the desktop keys, gamepad or a scenario.
#pragma once

namespace engine {

class Engine;
class MobileInputs;

struct DriveInput {
    float gas = 0;     // 0..1
    float brake = 0;   // 0..1
    float steer = 0;   // -1 (left) .. 1 (right)

    static DriveInput read(Engine& engine, const MobileInputs* mobile);
};

}  // namespace engine
