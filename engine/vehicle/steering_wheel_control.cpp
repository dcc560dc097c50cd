/*
 * Turns finger movement around a centre point into a wheel angle and a steering value. A press
 * only records where the finger is; each drag then adds the change in its angle, so the wheel does
 * not jump to the touch. turnTo keeps angle, value and the drawn rotation in step, and update
 * winds the wheel back once it is neither pressed nor held.
 */
#include "engine/vehicle/steering_wheel_control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace engine {

namespace {
float pointerAngle(const glm::vec2& center, float x, float y) {
    return std::atan2(y - center.y, x - center.x) * 180.0f / 3.14159265f;
}
}  // namespace

void SteeringWheelControl::pointerDown(float x, float y) {
    pressing = true;
    held_ = false;
    lastPointerAngle_ = pointerAngle(center, x, y);
}

void SteeringWheelControl::drag(float x, float y) {
    if (!pressing) return;
    float now = pointerAngle(center, x, y);
    // Crossing the seam at 180 degrees stays a small move: from 179 to -179 the raw -358 becomes
    // 2.
    float delta = std::remainder(now - lastPointerAngle_, 360.0f);
    lastPointerAngle_ = now;
    turnTo(angle - delta);   // screen angles grow counter-clockwise
}

void SteeringWheelControl::pointerUp() {
    pressing = false;
    held_ = false;
}

void SteeringWheelControl::setValue(float v) {
    if (!std::isfinite(v)) return;
    held_ = true;
    turnTo(std::clamp(v, -1.0f, 1.0f) * maximumSteeringAngle);
}

void SteeringWheelControl::turnTo(float degrees) {
    // At least 1, so the division below is valid; with a limit of 270, an angle of 135 gives 0.5.
    float limit = std::max(1.0f, maximumSteeringAngle);
    angle = std::clamp(degrees, -limit, limit);
    value = angle / limit;
    transform().setLocalEulerAngles({0, 0, -angle});
}

void SteeringWheelControl::update() {
    if (pressing || held_ || angle == 0) return;
    float step = returnSpeed * engine().time().unscaledDeltaTime;
    // Stops exactly at 0, which the early return above tests for; from 270 at 540 per second this
    // takes half a second.
    turnTo(angle > 0 ? std::max(0.0f, angle - step) : std::min(0.0f, angle + step));
}

void SteeringWheelControl::onDisable() {
    pressing = held_ = false;
    turnTo(0);
}

void SteeringWheelControl::reflect(Reflect<SteeringWheelControl>& r) {
    r.field("value", &SteeringWheelControl::value)
        .field("maximumSteeringAngle", &SteeringWheelControl::maximumSteeringAngle)
        .field("returnSpeed", &SteeringWheelControl::returnSpeed)
        .field("center", &SteeringWheelControl::center)
        .field("angle", &SteeringWheelControl::angle)
        .field("pressing", &SteeringWheelControl::pressing)
        .op("pointerDown", &SteeringWheelControl::pointerDown)
        .op("drag", &SteeringWheelControl::drag)
        .op("pointerUp", &SteeringWheelControl::pointerUp)
        .op("setValue", &SteeringWheelControl::setValue);
}

}  // namespace engine
