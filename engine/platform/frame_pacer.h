// FramePacer: keeps a windowed game from drawing faster than anyone can see. Where vsync
// paces the swaps it does nothing. Where vsync is missing, or granted but without effect
// (software rendering, some drivers: the swaps come back far quicker than the display
// refreshes), it holds frames to a cap instead of busy-rendering a whole core away.
//
// Frames are held to deadlines one period apart rather than to "a period after the last
// frame", so the time a frame takes to draw does not slow the rate; a frame that comes in
// late moves the deadlines on instead of starting a burst to catch up.
#pragma once
#include <chrono>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kProbeFrames = 30;   // frames watched to see whether vsync paces

    // cap: frames per second, 0 for none. vsync: the window was granted vsync.
    // refreshHz: the display's refresh rate, 0 when unknown.
    FramePacer(int cap, bool vsync, int refreshHz);

    // A frame was shown at `now`: the time the next frame should start (`now` or later).
    Clock::time_point frameShown(Clock::time_point now);
    bool capping() const { return capping_; }
    // Frames shown per second from the first frame to the latest; 0 before the second.
    double shownRate() const;

private:
    void probe(Clock::time_point now);

    Clock::duration period_{};
    Clock::duration refreshPeriod_{};
    bool capping_ = false;
    bool probing_ = false;
    int probed_ = 0;
    int quick_ = 0;
    Clock::time_point lastShown_{};
    Clock::time_point deadline_{};
    Clock::time_point firstShown_{};
    Clock::time_point latestShown_{};
    long shown_ = 0;
};

}  // namespace engine
