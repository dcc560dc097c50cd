/*
 * Checks slow motion: the time scale drops at once, then climbs back to 1 frame by frame in
 * unscaled time. The climb is 1/120 per frame of 1/60 s, or 0.5 a second, so the full way from 0
 * to 1 takes two seconds. A pause is held by GameManager's gamePause flag, not by the scale being
 * 0.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/play/game_manager.h"
#include "game/play/time_manager.h"

namespace {

class TimeManagerTest : public ::testing::Test {
protected:
    game::TimeManager& manager() { return engine.scene().createObject("Time").addComponent<game::TimeManager>(); }
    float scale() { return engine.time().timeScale; }
    engine::Engine engine;   // 1/60 s frames
};

TEST_F(TimeManagerTest, SlowMotionDropsScaleAndPhysicsStep) {
    auto& tm = manager();
    tm.DoSlowMotion();
    EXPECT_FLOAT_EQ(scale(), 0.05f);
    EXPECT_FLOAT_EQ(engine.time().fixedDeltaTime, 0.001f);
}

TEST_F(TimeManagerTest, RecoversInUnscaledTimeAndKeepsThePhysicsStep) {
    auto& tm = manager();
    engine.frame();
    tm.DoSlowMotion();
    // From 0.05 the way to 1 is 0.95, or 114 frames (1.9 s), so 113 frames stop just short at
    // about 0.992.
    engine.runFrames(113);   // 1.883 s: not quite there
    EXPECT_LT(scale(), 1.0f);
    EXPECT_NEAR(scale(), 0.05f + 113 / 120.0f, 1e-4);
    engine.runFrames(2);   // past 1.9 s
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    engine.runFrames(10);
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "clamped at normal speed";
    EXPECT_FLOAT_EQ(engine.time().fixedDeltaTime, 0.001f) << "the ramp changes only the time scale";
}

TEST_F(TimeManagerTest, RetriggerRestartsFromTheSlowFactor) {
    auto& tm = manager();
    engine.frame();
    tm.DoSlowMotion();
    engine.runFrames(60);
    ASSERT_GT(scale(), 0.5f);
    tm.DoSlowMotion();
    EXPECT_FLOAT_EQ(scale(), 0.05f);
    engine.frame();
    EXPECT_NEAR(scale(), 0.05f + 1 / 120.0f, 1e-5);
}

TEST_F(TimeManagerTest, ZeroScaleRisesToOneWithinTheLength) {
    // The reference is not needed: the component, once in the scene, raises a scale of 0 without
    // any call to DoSlowMotion().
    manager();
    engine.frame();
    engine.time().setTimeScale(0);
    engine.runFrames(121);   // two seconds, and one frame for the rounding of 120 small steps
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

TEST_F(TimeManagerTest, APauseHoldsWhileTheRampRuns) {
    auto& gm = engine.scene().createObject("GameManager").addComponent<game::GameManager>();
    auto& tm = manager();
    engine.frame();
    tm.DoSlowMotion();
    gm.gamePause = true;
    engine.time().setTimeScale(0);
    // 240 frames are twice what the full climb takes, so it is the flag that holds the scale at 0.
    engine.runFrames(240);
    EXPECT_FLOAT_EQ(scale(), 0.0f) << "paused stays paused";
    gm.gamePause = false;
    engine.runFrames(121);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

TEST_F(TimeManagerTest, ZeroLengthRecoversAtOnce) {
    auto& tm = manager();
    tm.SlowDownLength = 0;
    engine.frame();
    tm.DoSlowMotion();
    engine.frame();
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

}  // namespace
