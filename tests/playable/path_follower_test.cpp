// The autopilot's driver on a simple kinematic car: it reaches each path's end in the
// right gear, stands still before every change of direction and waits where told.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/autopilot/path_follower.h"

namespace {

using game::PathPoint;

// A bicycle-model car: gas accelerates along the gear's direction, brake and drag slow it.
struct ToyCar {
    // Half the distance from nose to tail in metres, measured from `state.position`, the car's
    // centre.
    static constexpr float kHalfLength = 2.2f;
    game::CarState state;
    float heading = 0;   // radians, 0 along +Z, positive toward +X
    // Gear changes commanded while the car was still rolling faster than 0.5 km/h; a clean run
    // leaves it at zero.
    int gearChangesMoving = 0;

    // Advances the car by dt seconds in a fixed order: gear, speed, heading, position, then the
    // two ends, each worked out from the values just updated. With dt = 0 nothing moves, but the
    // forward vector, nose and tail are still filled in.
    void apply(const game::DriveCommand& cmd, float dt) {
        // Must run before the new gear is stored, since it compares the command with the gear the
        // car was in. The shift into reverse from a standstill is not counted.
        if (cmd.gear != state.gear && std::abs(state.speed) > 0.5f) ++gearChangesMoving;
        state.gear = cmd.gear;
        // The state carries km/h while the sums here are in m/s. The sign is kept, so a car
        // backing up has a negative speed.
        float v = state.speed / 3.6f;
        float sign = state.gear == 1 ? -1.0f : 1.0f;
        v += sign * cmd.gas * 3.0f * dt;
        // Full brake plus drag takes 8.3 m/s off per second, about 0.14 m/s in a 1/60 s frame.
        // What is left below that snaps to zero on the next line; otherwise braking would push the
        // car off the other way.
        float slow = (cmd.brake * 8.0f + 0.3f) * dt;
        v = std::abs(v) <= slow ? 0.0f : v - std::copysign(slow, v);
        float steer = std::clamp(cmd.steer, -1.0f, 1.0f) * glm::radians(state.maxSteerAngle);
        // The signed speed makes the same steering turn the heading the opposite way in reverse,
        // and a standing car does not turn at all.
        heading += v / state.wheelbase * std::tan(steer) * dt;
        state.forward = {std::sin(heading), 0, std::cos(heading)};
        state.position += state.forward * v * dt;
        state.nose = state.position + state.forward * kHalfLength;
        state.tail = state.position - state.forward * kHalfLength;
        state.speed = v * 3.6f;
        state.dt = dt;
    }
};

PathPoint pt(float x, float z, bool reverse, float speed, float wait = 0) {
    PathPoint p;
    p.position = {x, 0, z};
    p.reverse = reverse;
    p.speed = speed;
    p.wait = wait;
    return p;
}

struct PathCase {
    std::string name;
    std::vector<PathPoint> points;
    float tolerance;   // m from the last point at the end
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of PathCase;
// failures then print the case's name instead of its raw bytes.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class PathFollowerCases : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathFollowerCases, ReachesTheEndInItsGearAndStops) {
    const PathCase& c = GetParam();
    game::PathFollower follower(c.points);
    ToyCar car;
    constexpr float kDt = 1.0f / 60;
    int frames = 0;
    // Up to 120 simulated seconds. Each step sees the state the previous apply left, so a follower
    // that gets stuck ends the loop and fails the assertion below rather than hanging the test.
    for (; frames < 60 * 120 && !follower.finished(); ++frames) car.apply(follower.step(car.state), kDt);
    // Two more seconds after the end: the follower is still asked for commands and has to keep the
    // car at rest, in gear and within the tolerance.
    for (int i = 0; i < 120; ++i) car.apply(follower.step(car.state), kDt);
    ASSERT_TRUE(follower.finished()) << "stuck before point " << follower.target();
    EXPECT_LT(glm::distance(car.state.position, c.points.back().position), c.tolerance);
    EXPECT_EQ(car.state.gear, c.points.back().reverse ? 1 : 0);
    EXPECT_EQ(car.gearChangesMoving, 0);
    EXPECT_NEAR(car.state.speed, 0, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathFollowerCases,
    ::testing::Values(
        PathCase{"Straight", {pt(0, 30, false, 18)}, 0.6f},
        PathCase{"StraightBack", {pt(0, -14, true, 8)}, 0.4f},
        PathCase{"Bend", {pt(0, 8, false, 15), pt(0.8f, 14, false, 12), pt(2.5f, 18.5f, false, 10), pt(6, 22, false, 8)}, 0.6f},
        PathCase{"ForwardThenBack", {pt(0, 20, false, 12), pt(0, 10, true, 6)}, 0.4f},
        PathCase{"WaitOnTheWay", {pt(0, 10, false, 10, 2.0f), pt(0, 20, false, 10)}, 0.6f}),
    [](const auto& info) { return info.param.name; });

TEST(PathFollower, StandsForTheWholeWaitBeforeGoingOn) {
    game::PathFollower follower({pt(0, 10, false, 10, 2.0f), pt(0, 20, false, 10)});
    ToyCar car;
    constexpr float kDt = 1.0f / 60;
    int stoodFrames = 0;
    // Ends when the follower moves on to the second point, or after 30 s if it never does.
    for (int i = 0; i < 60 * 30 && follower.target() == 0; ++i) {
        car.apply(follower.step(car.state), kDt);
        ASSERT_LT(car.state.position.z, 11) << "ran past the wait";
        // The z > 9 condition leaves out the standing start at z = 0, which would otherwise be
        // counted as waiting.
        if (car.state.position.z > 9 && std::abs(car.state.speed) < 0.01f) ++stoodFrames;
    }
    EXPECT_EQ(follower.target(), 1u);
    // Two frames of slack on the 2 s wait: about 1.97 s of standing is enough.
    EXPECT_GE(stoodFrames * kDt, 2.0f - 2 * kDt);
}

TEST(PathFollower, AsksForItsButtonOnceWhenStandingAtThePoint) {
    PathPoint lift = pt(0, 10, false, 10, 1.0f);
    lift.press = "Level/Lift/Up";
    game::PathFollower follower({lift, pt(0, 20, false, 10)});
    ToyCar car;
    int asked = 0;
    for (int i = 0; i < 60 * 30 && !follower.finished(); ++i) {
        // The command is kept until after the checks, so they look at the same state the follower
        // judged, before apply moves the car.
        game::DriveCommand cmd = follower.step(car.state);
        if (cmd.press) {
            ++asked;
            EXPECT_EQ(*cmd.press, "Level/Lift/Up");
            EXPECT_LT(std::abs(car.state.speed), 0.4f);   // standing, by the driver's measure
            EXPECT_NEAR(car.state.position.z, 10, 0.6f);
        }
        car.apply(cmd, 1.0f / 60);
    }
    EXPECT_TRUE(follower.finished());
    // The stand lasts about 60 frames, so a request repeated on each of them would show up here.
    EXPECT_EQ(asked, 1);
}

// A bay's last point is where the leading end must stop: the nose driving in, the tail
// backing in; the car's centre stops half a length short of it.
TEST(PathFollower, APointByTheEndIsReachedByTheLeadingEnd) {
    struct Case {
        bool reverse;
        float z;
    };
    for (Case c : {Case{false, 16}, Case{true, -12}}) {
        PathPoint end = pt(0, c.z, c.reverse, 8);
        end.byEnd = true;
        game::PathFollower follower({end});
        ToyCar car;
        // A zero-length step places the nose and tail around the start before the follower first
        // reads them.
        car.apply({}, 0);
        for (int i = 0; i < 60 * 60 && !follower.finished(); ++i) car.apply(follower.step(car.state), 1.0f / 60);
        for (int i = 0; i < 120; ++i) car.apply(follower.step(car.state), 1.0f / 60);
        glm::vec3 leading = c.reverse ? car.state.tail : car.state.nose;
        EXPECT_NEAR(leading.z, c.z, 0.4f) << (c.reverse ? "tail" : "nose");
        // Driving in to 16 the centre rests near 13.8, and backing in to -12 near -9.8. The
        // absolute distance covers both directions.
        EXPECT_NEAR(std::abs(car.state.position.z - c.z), ToyCar::kHalfLength, 0.4f) << "centre";
    }
}

// With no points there is no target to steer for or last gear to hold, yet step must still return
// a usable command: no gas, full brake.
TEST(PathFollower, EmptyPathHoldsTheBrake) {
    game::PathFollower follower({});
    game::DriveCommand cmd = follower.step({});
    EXPECT_TRUE(follower.finished());
    EXPECT_EQ(cmd.gas, 0);
    EXPECT_EQ(cmd.brake, 1);
}

}  // namespace
