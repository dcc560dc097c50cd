// The frame clock: live frames of whole ticks with the rest carried, so the wall time is
// never lost or gained; a schedule's lengths instead, paced by the wall time, until it ends.
#include <gtest/gtest.h>

#include <deque>

#include "engine/core/frame_clock.h"

namespace {
using engine::FrameClock;

constexpr double kTick = FrameClock::kTick;

class Recorded : public engine::FrameSchedule {
public:
    explicit Recorded(std::deque<float> lengths) : lengths_(std::move(lengths)) {}
    std::optional<float> peek() const override {
        return lengths_.empty() ? std::nullopt : std::optional<float>(lengths_.front());
    }
    void pop() override { lengths_.pop_front(); }

private:
    std::deque<float> lengths_;
};

TEST(FrameClockTest, LiveFramesAreWholeTicksAndTheRestIsCarried) {
    struct Case {
        double owed;
        std::optional<float> length;
        double left;
    };
    const Case kCases[] = {
        {0.0, std::nullopt, 0.0},
        {0.5 * kTick, std::nullopt, 0.5 * kTick},
        {1.0 / 60, static_cast<float>(4 * kTick), 0.0},
        {4.5 * kTick, static_cast<float>(4 * kTick), 0.5 * kTick},
        {30 * kTick, static_cast<float>(24 * kTick), 0.0},   // a stall counts as 0.1 s and is forgotten
    };
    for (const Case& c : kCases) {
        FrameClock clock;
        double owed = c.owed;
        EXPECT_EQ(clock.take(owed), c.length) << c.owed;
        EXPECT_NEAR(owed, c.left, 1e-12) << c.owed;
    }
    EXPECT_EQ(static_cast<float>(4 * kTick), 1.0f / 60) << "a 60 Hz frame is the same float either way";
}

TEST(FrameClockTest, AScheduleGivesItsLengthsPacedByTheWallTimeThenLiveFramesAgain) {
    FrameClock clock;
    clock.setSchedule(std::make_shared<Recorded>(std::deque<float>{0.02f, 0.05f}));
    double owed = 0.03;
    EXPECT_EQ(clock.take(owed), 0.02f);
    EXPECT_EQ(clock.take(owed), std::nullopt) << "0.01 s owed is not yet a recorded 0.05 s frame";
    owed += 0.045;
    EXPECT_EQ(clock.take(owed), 0.05f);
    EXPECT_FALSE(clock.scheduled());
    EXPECT_EQ(clock.next(0.5f), 0.5f);
    owed = 1.0 / 60;
    EXPECT_EQ(clock.take(owed), 1.0f / 60);
}

TEST(FrameClockTest, HeadlessFramesTakeTheScheduleFirst) {
    FrameClock clock;
    clock.setSchedule(std::make_shared<Recorded>(std::deque<float>{0.25f}));
    EXPECT_EQ(clock.next(1.0f / 60), 0.25f);
    EXPECT_EQ(clock.next(1.0f / 60), 1.0f / 60);
}

}  // namespace
