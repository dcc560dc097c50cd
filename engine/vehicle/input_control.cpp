/*
 * Eases a control's value toward 1 while pressed and toward 0 after release, once per update. A
 * value from setValue is pinned through held_ until a press, a release or disabling sets held_
 * back to -1.
 */
#include "engine/vehicle/input_control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace engine {

void InputControl::setValue(float v) {
    // NaN or infinity is held as 0.
    value = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
    held_ = value;
}

void InputControl::pointerDown() {
    pressing = true;
    held_ = -1;
}

void InputControl::pointerUp() {
    pressing = false;
    held_ = -1;
}

void InputControl::update() {
    if (held_ >= 0) return;
    float target = pressing ? 1.0f : 0.0f;
    if (sensitivity <= 0) {
        value = target;
        return;
    }
    // At sensitivity 4, a 0.1 s press reaches about 0.4; min and max prevent overshoot.
    float step = sensitivity * engine().time().unscaledDeltaTime;
    value = target > value ? std::min(target, value + step) : std::max(target, value - step);
}

void InputControl::onDisable() {
    pressing = false;
    held_ = -1;
    value = 0;
}

void InputControl::reflect(Reflect<InputControl>& r) {
    r.field("value", &InputControl::value)
        .field("sensitivity", &InputControl::sensitivity)
        .field("pressing", &InputControl::pressing)
        .op("pointerDown", &InputControl::pointerDown)
        .op("pointerUp", &InputControl::pointerUp)
        .op("setValue", &InputControl::setValue);
}

}  // namespace engine
