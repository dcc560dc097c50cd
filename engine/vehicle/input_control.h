// InputControl: an on-screen pedal or button. Its value rises toward 1 while it is held
// and falls back when released, at `sensitivity` per second (at once when 0), so a short
// tap gives a little throttle. The UI's pointer routing calls pointerDown and pointerUp.
#pragma once
#include "engine/core/component.h"

namespace engine {

class InputControl : public Behaviour {
public:
    static constexpr const char* kTypeName = "InputControl";
    float value = 0;          // 0..1
    float sensitivity = 4;    // value change per unscaled second; <= 0: at once
    bool pressing = false;

    void pointerDown();
    void pointerUp();
    void setValue(float v);   // an analogue value, held until the next press or release

    void update() override;
    void onDisable() override;   // a hidden control lets go

    static void reflect(Reflect<InputControl>& r);

private:
    float held_ = -1;   // a value set by setValue; < 0: follow the press
};

}  // namespace engine
