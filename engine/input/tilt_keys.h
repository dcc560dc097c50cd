// TiltKeys: the accelerometer on a desktop. Holding "q" tilts the device to the left, "e"
// to the right; the tilt eases in and out, as a player's hands would, up to kMaxTilt.
#pragma once
#include <glm/glm.hpp>

namespace engine {

class Input;

class TiltKeys {
public:
    static constexpr float kMaxTiltDegrees = 35;
    static constexpr float kTiltPerSecond = 3;   // of the full tilt

    // Advances by `seconds` with the keys as `input` holds them; the acceleration in g.
    glm::vec3 advance(const Input& input, float seconds);
    float tilt() const { return tilt_; }   // -1 (full left) .. 1 (full right)

private:
    float tilt_ = 0;
};

}  // namespace engine
