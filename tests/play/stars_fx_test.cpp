/*
 * Checks the sequence that switches star objects on one after another, a delay apart, and then
 * marks itself ended. The fixture gives the component inactive children, so the number of active
 * ones tells how far the sequence has come. Tests run a counted number of frames and compare that
 * number around the expected moments.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/play/stars_fx.h"

namespace {

class StarsFXTest : public ::testing::Test {
protected:
    game::StarsFX& sequence(int stars, int effects, float delay) {
        engine::Object& o = engine.scene().createObject("Stars");
        auto& fx = o.addComponent<game::StarsFX>();
        for (int i = 0; i < effects; ++i) {
            engine::Object& star = o.addChild("Star " + std::to_string(i));
            star.setActive(false);
            fx.starFX.push_back(&star);
        }
        fx.Stars = stars;
        fx.delay = delay;
        return fx;
    }
    int shown(const game::StarsFX& fx) {
        int n = 0;
        for (const auto& s : fx.starFX) n += s->activeSelf();
        return n;
    }
    engine::Engine engine;
};

TEST_F(StarsFXTest, OneEffectPerDelayThenEnds) {
    auto& fx = sequence(2, 3, 0.5f);
    engine.frame();
    EXPECT_EQ(shown(fx), 1) << "the first in the first frame";
    // A delay of 0.5 s is 30 frames: the first star comes in frame 1, the second in frame 31, the
    // end by frame 61.
    engine.runFrames(29);
    EXPECT_EQ(shown(fx), 1);
    engine.frame();
    EXPECT_EQ(shown(fx), 2);
    EXPECT_FALSE(fx.isEnd);
    engine.runFrames(30);
    EXPECT_TRUE(fx.isEnd) << "ends a delay after the last";
    EXPECT_EQ(fx.currentStar, 0);
    engine.runFrames(60);
    EXPECT_EQ(shown(fx), 2);
}

TEST_F(StarsFXTest, ResetHidesTheFirstThreeAndStartsAfterADelay) {
    auto& fx = sequence(3, 3, 0.25f);
    engine.runFrames(60);
    ASSERT_EQ(shown(fx), 3);
    fx.Reset();
    EXPECT_EQ(shown(fx), 0);
    EXPECT_FALSE(fx.isEnd);
    // Unlike the first run, no star appears at once: 0.25 s is 15 frames, so 14 show none and 16
    // show one.
    engine.runFrames(14);
    EXPECT_EQ(shown(fx), 0);
    engine.runFrames(2);   // a quarter second, give or take the frames' rounding
    EXPECT_EQ(shown(fx), 1);
}

TEST_F(StarsFXTest, MoreStarsThanEffectsEndsWithOneLogLine) {
    auto& fx = sequence(3, 1, 0.1f);
    engine.log().setEcho(false);
    engine.runFrames(60);
    EXPECT_TRUE(fx.isEnd);
    EXPECT_EQ(shown(fx), 1);
    // Index 1 is the first without an effect; the sequence ends there and does not go on to log
    // index 2.
    EXPECT_EQ(engine.log().count("StarsFX on 'Stars' has no star effect 1"), 1u);
}

TEST_F(StarsFXTest, ResetWithFewerThanThreeEffectsIsSafe) {
    auto& fx = sequence(1, 1, 0.1f);
    engine.runFrames(3);
    fx.Reset();
    EXPECT_EQ(shown(fx), 0);
}

}  // namespace
