/*
 * Checks the random numbers, the clock and the rotation helpers on their own, without an engine.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace {
using namespace engine;

// Two generators share a seed and only a has forced results. As a still matches b afterwards,
// forced results use up none of the seeded sequence. The upper end of range is excluded, so
// range(1, 3) gives 1 or 2.
TEST(RandomTest, ForcedResultsComeFirstThenTheSeededSequence) {
    Random a(7), b(7);
    a.force(2);
    a.force(1);
    EXPECT_EQ(a.range(1, 3), 2);
    EXPECT_EQ(a.range(1, 3), 1);
    for (int i = 0; i < 100; ++i) {
        int v = a.range(1, 3);
        EXPECT_EQ(v, b.range(1, 3));
        EXPECT_TRUE(v == 1 || v == 2);
    }
    EXPECT_EQ(a.range(5, 5), 5) << "an empty range gives its start";
}

TEST(TimeTest, ScaledTimeFollowsTheScaleWithinItsBounds) {
    Time t;
    t.setTimeScale(0.05f);
    // The scale applies to deltaTime alone: 0.1 times 0.05 is 0.005. Scales outside 0 to 100 are
    // clamped to the nearer end.
    t.beginFrame(0.1f);
    EXPECT_FLOAT_EQ(t.deltaTime, 0.005f);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime, 0.1f);
    t.setTimeScale(1000);
    EXPECT_EQ(t.timeScale, 100);
    t.setTimeScale(-1);
    EXPECT_EQ(t.timeScale, 0);
    t.setFixedDeltaTime(0);
    EXPECT_FLOAT_EQ(t.fixedDeltaTime, 0.02f);
}

struct EulerCase {
    glm::vec3 euler;
    glm::vec3 forward;
};

TEST(TransformTest, EulerAnglesFollowTheLeftHandedConvention) {
    const EulerCase cases[] = {
        {{0, 90, 0}, {1, 0, 0}},    // yaw right: +Z toward +X
        {{90, 0, 0}, {0, -1, 0}},   // pitch down: +Z toward -Y
        {{0, 0, 90}, {0, 0, 1}},    // roll keeps forward
        {{0, 180, 0}, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        glm::vec3 f = quatFromEuler(c.euler) * glm::vec3(0, 0, 1);
        EXPECT_NEAR(glm::distance(f, c.forward), 0, 1e-5) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    }
    glm::vec3 right = quatFromEuler({0, 0, 90}) * glm::vec3(1, 0, 0);
    EXPECT_NEAR(glm::distance(right, glm::vec3(0, 1, 0)), 0, 1e-5) << "roll turns +X toward +Y";
}

TEST(TransformTest, EulerAnglesRoundTrip) {
    const glm::vec3 angles[] = {{10, 20, 30}, {350, 45, 0}, {0, 270, 15}, {30, 0, 300}};
    for (const glm::vec3& a : angles) {
        glm::vec3 back = eulerFromQuat(quatFromEuler(a));
        // Different angles can describe the same rotation, so the rotations are compared and not
        // the angles. A quaternion and its negative are also equal as rotations, hence the
        // absolute value.
        glm::quat q1 = quatFromEuler(a), q2 = quatFromEuler(back);
        EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1, 1e-5) << a.x << "," << a.y << "," << a.z;
    }
}
}  // namespace
