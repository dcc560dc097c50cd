#include "engine/input/tilt_keys.h"

#include <algorithm>
#include <cmath>

#include "engine/core/input.h"

namespace engine {

glm::vec3 TiltKeys::advance(const Input& input, float seconds) {
    float target = (input.getKey("e") ? 1.0f : 0.0f) - (input.getKey("q") ? 1.0f : 0.0f);
    float step = kTiltPerSecond * std::max(seconds, 0.0f);
    tilt_ += std::clamp(target - tilt_, -step, step);
    // Gravity as the device feels it: rolled right, it pulls toward the device's +x.
    float angle = glm::radians(kMaxTiltDegrees * tilt_);
    return {std::sin(angle), -std::cos(angle), 0};
}

}  // namespace engine
