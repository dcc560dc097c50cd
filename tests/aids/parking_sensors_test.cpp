// Parking sensors: a wall behind the car at 2 m, 1 m and 0.3 m gives a nearer reading, more
// lit segments and a faster beep each time, down to one unbroken tone; nothing in range
// lights nothing, is silent and hides the display; the setting switches them off.
#include <gtest/gtest.h>

#include "game/aids/parking_sensors.h"
#include "game/aids/sensor_reading.h"
#include "tests/aids/aids_fixture.h"

namespace {

class ParkingSensorsTest : public aids_test::AidsScene {
protected:
    game::ParkingSensors& sensors() { return *object("Driving Aids").getComponent<game::ParkingSensors>(); }
    bool shown() { return object("Arcs").activeSelf(); }
    // Counts each segment's own flag, not whether it is visible, so a segment left on under a
    // hidden display would still be counted.
    int lit(const std::string& end) {
        int n = 0;
        for (int i = 1; i <= 4; ++i) n += object("Arcs/" + end + " " + std::to_string(i)).activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(ParkingSensorsTest, ANearerWallBeepsFasterAndLightsMore) {
    struct Case {
        float distance;
        int lit;
    };
    // Ordered from far to near, since every pass compares its beep interval with the one before.
    const Case kCases[] = {{2.0f, 1}, {1.0f, 2}, {0.3f, 4}};
    openLevel();
    // Starts above any interval expected, so the first case has something to be faster than.
    float lastInterval = 10;
    for (const Case& c : kCases) {
        // Side -1 puts the wall behind the car. For 2 m its centre goes to z = -(2.3 + 2 + 0.1) =
        // -4.4, which leaves its near face 2 m from the bumper.
        wallAt(c.distance, -1);
        EXPECT_NEAR(sensors().rearDistance, c.distance, 0.02f) << c.distance;
        EXPECT_EQ(sensors().frontDistance, -1) << c.distance;
        EXPECT_EQ(lit("Rear"), c.lit) << c.distance;
        EXPECT_EQ(lit("Front"), 0) << c.distance;
        EXPECT_TRUE(shown()) << c.distance;
        // Stops the test here because silence is -1, which would pass the "faster than before"
        // check below as if it were a very quick beep.
        ASSERT_GE(sensors().beepInterval, 0) << c.distance << ": a beep";
        EXPECT_LT(sensors().beepInterval, lastInterval) << c.distance << ": faster than farther off";
        lastInterval = sensors().beepInterval;
    }
    EXPECT_EQ(lastInterval, 0) << "the last 30 cm are one unbroken tone";
}

TEST_F(ParkingSensorsTest, NothingInRangeIsSilentAndTheFrontLooksAhead) {
    openLevel();
    wallAt(3.0f, -1);
    EXPECT_EQ(sensors().rearDistance, -1);
    EXPECT_EQ(sensors().beepInterval, -1);
    EXPECT_EQ(lit("Rear"), 0);
    EXPECT_FALSE(shown()) << "nothing near: no display";
    // The same wall moves from behind to z = 2.3 + 1.2 + 0.1 = 3.6, so the display has to come
    // back for the front alone.
    wallAt(1.2f, 1);
    EXPECT_NEAR(sensors().frontDistance, 1.2f, 0.02f);
    EXPECT_EQ(lit("Front"), 2);
    EXPECT_TRUE(shown());
}

TEST_F(ParkingSensorsTest, SwitchedOffTheySenseNothing) {
    openLevel({{"ParkingSensors", 0}});
    // Half a metre is well inside the range that lights segments in the first test, so only the
    // setting can explain the silence.
    wallAt(0.5f, -1);
    EXPECT_EQ(sensors().rearDistance, -1);
    EXPECT_EQ(sensors().beepInterval, -1);
    EXPECT_EQ(lit("Rear"), 0);
    EXPECT_FALSE(shown());
}

TEST(SensorReadingTest, BeepsComeFasterAsTheObstacleNears) {
    using game::SensorReading;
    EXPECT_EQ(SensorReading::beepInterval(std::nullopt), std::nullopt);
    // The range's far edge is exclusive: an obstacle exactly at kRange gives no beep, the same as
    // no obstacle.
    EXPECT_EQ(SensorReading::beepInterval(SensorReading::kRange), std::nullopt);
    float last = 10;
    // Steps inwards 5 cm at a time and stops before kSolid. In between, the interval must shrink
    // at every step yet stay above zero, because zero is kept for the unbroken tone.
    for (float d = 2.45f; d > SensorReading::kSolid; d -= 0.05f) {
        auto interval = SensorReading::beepInterval(d);
        ASSERT_TRUE(interval) << d;
        EXPECT_LT(*interval, last) << d;
        EXPECT_GT(*interval, 0) << d;
        last = *interval;
    }
    EXPECT_EQ(SensorReading::beepInterval(0.0f), 0.0f);
}

}  // namespace
