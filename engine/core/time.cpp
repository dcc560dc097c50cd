/*
 * Advances the clocks once per frame and guards the settings they depend on.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::setTimeScale(float scale) {
    // clamp would let a NaN through, and it would then spread into the running time for good.
    if (!std::isfinite(scale)) return;
    timeScale = std::clamp(scale, 0.0f, 100.0f);
}

void Time::setFixedDeltaTime(float seconds) {
    if (std::isfinite(seconds) && seconds > 0) fixedDeltaTime = seconds;
}

void Time::beginFrame(float unscaledSeconds, bool suspended) {
    realtimeSinceStartup += std::max(0.0f, unscaledSeconds);
    unscaledDeltaTime = suspended ? 0.0f : std::max(0.0f, unscaledSeconds);
    // Follows the suspended check, so a suspended frame adds no game time but still counts as a
    // frame. At scale 0.5, a frame of 0.02 adds 0.01.
    deltaTime = unscaledDeltaTime * timeScale;
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    ++frameCount;
}

}  // namespace engine
