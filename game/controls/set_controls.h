// SetControls: applies the stored control scheme once, before the level's first frame. It
// shows the chosen scheme's control set, hides the other two, puts the set's pedals, buttons
// and wheel into the on-screen input collector and sets the vehicle package's mode.
#pragma once
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class InputControl;
class MobileInputs;
class SteeringWheelControl;
}  // namespace engine

namespace game {

class SetControls : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SetControls";

    engine::ComponentRef<engine::MobileInputs> mobileButton;
    engine::ObjectRef SteeringControls;
    engine::ComponentRef<engine::InputControl> SteeringRace;
    engine::ComponentRef<engine::InputControl> SteeringBreak;
    engine::ComponentRef<engine::SteeringWheelControl> SteeringWheel;
    engine::ObjectRef TiltControls;
    engine::ComponentRef<engine::InputControl> TiltRace;
    engine::ComponentRef<engine::InputControl> TiltBreak;
    engine::ObjectRef ButtonControls;
    engine::ComponentRef<engine::InputControl> ButtonRace;
    engine::ComponentRef<engine::InputControl> ButtonBreak;
    engine::ComponentRef<engine::InputControl> ButtonTurnLeft;
    engine::ComponentRef<engine::InputControl> ButtonTurnRight;

    void start() override;
    static void reflect(engine::Reflect<SetControls>& r);

private:
    void useSteering();
    void useTilt();
    void useButtons();
    void showOnly(const engine::ObjectRef& chosen, int mode);
};

}  // namespace game
