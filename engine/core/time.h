// Time: the frame clock. Scaled time follows timeScale (0 while paused); unscaled time is
// the real frame length. Headless runs use a fixed frame length, so runs repeat.
#pragma once
#include <cstdint>

namespace engine {

struct Time {
    float deltaTime = 0;            // scaled seconds of this frame
    float unscaledDeltaTime = 0;    // real seconds of this frame
    float timeScale = 1;            // 0..100
    float fixedDeltaTime = 0.02f;   // physics step length
    double time = 0;                // scaled seconds since start
    double unscaledTime = 0;        // real seconds since start, while not suspended
    double realtimeSinceStartup = 0;   // seconds since start, suspended frames included
    std::int64_t frameCount = 0;

    void setTimeScale(float scale);        // clamped to 0..100
    void setFixedDeltaTime(float seconds); // ignored unless positive
    void beginFrame(float unscaledSeconds, bool suspended = false);   // suspended: no game time
};

}  // namespace engine
