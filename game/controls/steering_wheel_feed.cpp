/*
 * Copies one number per frame from the Steering to the vehicle's wheel control, and does nothing
 * in a frame where either reference is missing.
 */
#include "game/controls/steering_wheel_feed.h"

#include "engine/core/object.h"
#include "engine/vehicle/steering_wheel_control.h"
#include "game/controls/steering.h"

namespace game {

void SteeringWheelFeed::lateUpdate() {
    auto* source = need(steering, "steering");
    auto* target = need(wheel, "wheel");
    // A Steering that is disabled or inactive counts as a centred wheel.
    if (source && target) target->setValue(source->isActiveAndEnabled() ? source->input : 0.0f);
}

void SteeringWheelFeed::reflect(engine::Reflect<SteeringWheelFeed>& r) {
    r.field("steering", &SteeringWheelFeed::steering).field("wheel", &SteeringWheelFeed::wheel);
}

}  // namespace game
