// Critically damped smoothing toward a target (a spring that never overshoots), as camera
// rigs use to glide after a moving point.
#pragma once

namespace game {

// One step of `seconds`; `velocity` carries over between steps. No speed limit.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float seconds);

}  // namespace game
