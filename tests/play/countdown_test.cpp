/*
 * Checks how a time in seconds becomes whole seconds and the minutes and seconds shown to the
 * player.
 */
#include <gtest/gtest.h>

#include "game/play/countdown.h"

namespace {

TEST(CountdownTest, MinutesAndSecondsCutTowardZeroUnpadded) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // 125.9 is cut to 125, which is 2 * 60 + 5. -61.5 is cut to -61, and both quotient and
    // remainder keep the minus sign.
    constexpr Case kCountdown[] = {{125.9f, "2:5"}, {600.f, "10:0"}, {59.5f, "0:59"}, {9.99f, "0:9"},
                                   {0.4f, "0:0"},   {-0.3f, "0:0"},  {60.f, "1:0"},   {-61.5f, "-1:-1"}};
    for (auto [seconds, shown] : kCountdown) EXPECT_EQ(game::formatCountdown(seconds), shown) << seconds;
}

// Converting a float too large for the integer type is undefined in C++, so the value is limited
// first.
TEST(CountdownTest, AbsurdTimesStayInRange) {
    EXPECT_EQ(game::wholeSeconds(1e12f), 2000000000);
    EXPECT_EQ(game::wholeSeconds(-1e12f), -2000000000);
}

}  // namespace
