// The frame cap of a window, on a clock advanced by hand: frames drawn in `drawMs` and
// shown by a swap that waits `swapMs` (vsync at work) or returns at once (vsync missing).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/platform/frame_pacer.h"

namespace {
using engine::FramePacer;
using Clock = FramePacer::Clock;
using Ms = std::chrono::duration<double, std::milli>;

// Brace lists fill this in field order, so {2, 400, 14.67} means 2 ms frames, a 400 ms first frame
// and swaps that block for 14.67 ms.
struct Display {
    double drawMs = 2;        // every frame but the first
    double firstDrawMs = 2;   // shaders compiling, textures loading
    double swapMs = 0;        // how long a swap blocks
};

// Runs `frames` frames; the moments each frame started, in milliseconds.
std::vector<double> run(FramePacer& pacer, const Display& display, int frames) {
    Clock::time_point now{};
    now += std::chrono::seconds(1000);   // any moment, not the clock's epoch
    const Clock::time_point start = now;
    std::vector<double> starts;
    for (int i = 0; i < frames; ++i) {
        // The start is noted before drawing, so the gap between two starts covers the draw, the
        // swap and any hold the pacer added.
        starts.push_back(Ms(now - start).count());
        now += std::chrono::duration_cast<Clock::duration>(Ms(i == 0 ? display.firstDrawMs : display.drawMs));
        now += std::chrono::duration_cast<Clock::duration>(Ms(display.swapMs));
        // The pacer answers with the moment to wait for. Taking the later of the two keeps the
        // clock from running backwards when that moment has already passed.
        now = std::max(now, pacer.frameShown(now));
    }
    return starts;
}

// Averages the intervals from index `from` on: 300 starts with `from` 0 make 299 intervals. `from`
// has to lie before the last index, or the division is by zero.
double averageMs(const std::vector<double>& starts, std::size_t from) {
    return (starts.back() - starts[from]) / static_cast<double>(starts.size() - 1 - from);
}

TEST(FramePacer, HoldsAWindowWithoutVsyncToTheCap) {
    for (int cap : {30, 60, 144}) {
        FramePacer pacer(cap, false, 60);
        // An empty Display draws in 2 ms and swaps at once. Even the 144 cap allows 6.94 ms a
        // frame, so each cap in the list is what sets the pace.
        std::vector<double> starts = run(pacer, {}, 300);
        EXPECT_TRUE(pacer.capping());
        EXPECT_NEAR(averageMs(starts, 0), 1000.0 / cap, 0.01) << cap;
        EXPECT_NEAR(pacer.shownRate(), cap, 0.2) << cap;
    }
}

TEST(FramePacer, NoCapLeavesFramesUnheld) {
    FramePacer pacer(0, false, 60);
    std::vector<double> starts = run(pacer, {}, 100);
    EXPECT_FALSE(pacer.capping());
    EXPECT_NEAR(averageMs(starts, 0), 2, 0.01);
    EXPECT_NEAR(pacer.shownRate(), 500, 0.5);
}

TEST(FramePacer, NoRateBeforeTheSecondFrame) {
    FramePacer pacer(60, false, 60);
    EXPECT_EQ(pacer.shownRate(), 0);
    run(pacer, {}, 1);
    EXPECT_EQ(pacer.shownRate(), 0);
}

// A 200 ms stall spans 12 beats of 16.67 ms. Were the beat counted on from the first frame, the
// frames after the stall would be let through unheld until it caught up.
TEST(FramePacer, ALateFrameMovesTheBeatOnInsteadOfABurstToCatchUp) {
    FramePacer pacer(60, false, 60);
    Clock::time_point now{};
    now += std::chrono::seconds(1000);
    now = pacer.frameShown(now);
    now += std::chrono::milliseconds(200);   // a stall
    Clock::time_point afterStall = now;
    now = std::max(now, pacer.frameShown(now));
    std::vector<Clock::time_point> starts{now};
    // These frames take no drawing time at all, so the whole distance between two starts comes
    // from the pacer.
    for (int i = 0; i < 5; ++i) starts.push_back(now = std::max(now, pacer.frameShown(now)));
    EXPECT_EQ(starts.front(), afterStall);
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(Ms(starts[i] - starts[i - 1]).count(), 1000.0 / 60, 0.01) << i;
}

TEST(FramePacer, VsyncGrantedButWithoutEffectIsFoundAndCapped) {
    struct Case {
        const char* what;
        int refreshHz;
        Display display;
        bool capping;
    };
    // Working vsync adds up to the refresh period: 2 + 14.67 is 16.67 ms at 60 Hz, 2 + 4.94 is
    // 6.94 ms at 144 Hz. The 144 Hz case runs faster than the cap of 60 and is still left alone.
    const Case cases[] = {
        {"vsync paces at 60 Hz", 60, {2, 2, 14.67}, false},
        {"vsync paces at 144 Hz", 144, {2, 2, 4.94}, false},
        {"vsync paces, slow first frame", 60, {2, 400, 14.67}, false},
        {"swaps return at once", 60, {2, 2, 0}, true},
        {"swaps return at once, slow first frame", 60, {2, 400, 0}, true},
        {"refresh rate unknown, swaps return at once", 0, {1, 1, 0}, true},
        {"a slow machine: the cap would change nothing", 60, {30, 30, 0}, false},
    };
    for (const Case& c : cases) {
        FramePacer pacer(60, true, c.refreshHz);
        std::vector<double> starts = run(pacer, c.display, FramePacer::kProbeFrames + 200);
        EXPECT_EQ(pacer.capping(), c.capping) << c.what;
        if (c.capping) {
            // Measured from ten frames after the probe, so that the unheld frames and the switch
            // to the cap stay out of the average.
            EXPECT_NEAR(averageMs(starts, FramePacer::kProbeFrames + 10), 1000.0 / 60, 0.01) << c.what;
        }
    }
}

}  // namespace
