/*
 * Hands out frame lengths, from the schedule while it has any, else as whole ticks cut from the
 * owed time or the caller's fallback.
 */
#include "engine/core/frame_clock.h"

#include <cmath>

namespace engine {

bool FrameClock::scheduled() const { return schedule_ && schedule_->peek().has_value(); }

std::optional<float> FrameClock::take(double& owed) {
    if (scheduled()) {
        float length = *schedule_->peek();
        // Far behind (a stall): let the recorded frames go at their own pace from here.
        if (owed > kLongestFrameTicks * kTick) owed = length;
        if (owed < length) return std::nullopt;
        owed -= length;
        schedule_->pop();
        return length;
    }
    // Owed 0.02 s is 4.8 ticks: 4 are returned (about 0.0167 s) and 0.8 stays owed. Above 24 ticks
    // the excess is dropped, not carried.
    double ticks = std::floor(owed / kTick);
    if (ticks < 1) return std::nullopt;
    if (ticks > kLongestFrameTicks) {
        ticks = kLongestFrameTicks;
        owed = 0;
    } else {
        owed -= ticks * kTick;
    }
    return static_cast<float>(ticks * kTick);
}

float FrameClock::next(float fallback) {
    if (!scheduled()) return fallback;
    float length = *schedule_->peek();
    schedule_->pop();
    return length;
}

}  // namespace engine
