#include "game/play/smooth_damp.h"

#include <algorithm>

namespace game {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float seconds) {
    if (seconds <= 0) return current;   // paused: nothing moves, the velocity is kept
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * seconds;
    // A close approximation of exp(-x), cheap and stable for large steps.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * seconds;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0) == (output > target)) {   // never past the target
        output = target;
        velocity = 0;
    }
    return output;
}

}  // namespace game
