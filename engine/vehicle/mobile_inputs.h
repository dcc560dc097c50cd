// MobileInputs: the on-screen input collector. The game fills its slots with the chosen
// control set's pedals, buttons and wheel; the car controller reads them according to
// VehicleSettings.mobileControllerMode.
#pragma once
#include "engine/core/component.h"
#include "engine/vehicle/input_control.h"
#include "engine/vehicle/steering_wheel_control.h"

namespace engine {

class MobileInputs : public Behaviour {
public:
    static constexpr const char* kTypeName = "MobileInputs";
    ComponentRef<InputControl> gas;
    ComponentRef<InputControl> brake;
    ComponentRef<InputControl> left;
    ComponentRef<InputControl> right;
    ComponentRef<SteeringWheelControl> steeringWheel;

    static void reflect(Reflect<MobileInputs>& r);
};

}  // namespace engine
