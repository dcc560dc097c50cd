// SteeringWheelFeed: hands the on-screen wheel's value (a Steering's `input`) to the vehicle
// package's wheel control each frame, after every update, so the car steers by the wheel
// the player turns. The package's control must not sit on the wheel image: it would turn
// the image to the rounded value.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class SteeringWheelControl;
}

namespace game {

class Steering;

class SteeringWheelFeed : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SteeringWheelFeed";

    engine::ComponentRef<Steering> steering;
    engine::ComponentRef<engine::SteeringWheelControl> wheel;

    void lateUpdate() override;
    static void reflect(engine::Reflect<SteeringWheelFeed>& r);
};

}  // namespace game
