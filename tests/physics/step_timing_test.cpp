/*
 * Checks how many physics steps run for the time that passes, and how long each one is. Game time
 * is frame time multiplied by the time scale, and it is used up in steps of the fixed length.
 */
#include "physics_fixture.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, StepsFollowScaledTime) {
    Object& o = object("Crate", {0, 10, 0});
    box(o, {1, 1, 1});
    o.addComponent<Rigidbody>();
    engine.time().setTimeScale(0);
    seconds(1);
    EXPECT_EQ(physics().steps(), 0u);
    EXPECT_EQ(o.transform().position().y, 10);
    engine.time().setTimeScale(1);
    seconds(1);
    EXPECT_EQ(physics().steps(), 50u) << "0.02 s steps";
    EXPECT_LT(o.transform().position().y, 10);
}

TEST_F(PhysicsTest, AChangedStepLengthIsUsedFromTheNextStep) {
    std::vector<float> lengths;
    physics().addStepHook([&](Engine&, float dt) { lengths.push_back(dt); });
    engine.frame(0.04f);   // two steps of 0.02
    engine.time().setFixedDeltaTime(0.001f);
    // Three steps of the new length fit into 0.003 s; at the old 0.02 s there would be none.
    engine.frame(0.003f);
    std::vector<float> expected{0.02f, 0.02f, 0.001f, 0.001f, 0.001f};
    ASSERT_EQ(lengths.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(lengths[i], expected[i]) << i;
}

TEST_F(PhysicsTest, SlowMotionSlowsTheFall) {
    Object& o = object("Crate", {0, 10, 0});
    box(o, {1, 1, 1});
    o.addComponent<Rigidbody>();
    engine.time().setTimeScale(0.05f);
    engine.time().setFixedDeltaTime(0.001f);
    seconds(1);   // 0.05 s of game time
    float fallen = 10 - o.transform().position().y;
    // Half g t squared for 0.05 s is about 0.012 m; a fall at full speed would cover 4.9 m in the
    // same second.
    EXPECT_NEAR(fallen, 0.5f * 9.81f * 0.05f * 0.05f, 0.003f);
}

}  // namespace
}  // namespace physics_test
