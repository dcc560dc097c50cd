// Forklifter: the fork of a forklift. Each frame the fork carriage rises while the lever
// is pulled below -0.5 or `up` is held, and sinks while it is pushed above 0.5 or `down`
// is held, between local heights kTop and kBottom (tested before each move, so it may pass
// a limit by one frame's step). The carriage's parts get box colliders 3 s into the level.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class Slider;
}

namespace game {

class Forklifter : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Forklifter";
    static constexpr float kTop = 1.0f;
    static constexpr float kBottom = -0.65f;
    static constexpr float kLeverThreshold = 0.5f;
    static constexpr float kCollidersDelay = 3;

    engine::ObjectRef forklifterControls;
    engine::ComponentRef<engine::Slider> lifterSlider;
    engine::ObjectRef lifter;

    void SetColliders();
    void ShowControls();
    void HideControls();
    void lifterMoveUp(bool value) { up = value; }
    void lifterMoveDown(bool value) { down = value; }

    void start() override;
    void update() override;
    static void reflect(engine::Reflect<Forklifter>& r);

private:
    float lever();   // the slider's value; 0 (no request) without a slider
    void setControls(bool shown);

    float speed = 0.2f;   // units per scaled second
    bool up = false;
    bool down = false;
};

}  // namespace game
