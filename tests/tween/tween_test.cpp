/*
 * Runs tweens on a real engine, frame by frame, and compares the transform with values worked out
 * by hand. The fixture installs the tween system and makes one box; a test then starts tweens
 * through the free functions, steps frames and reads the box or the system's count. The expected
 * numbers rest on the 1/60 s frame and on a straight path from start to end unless an ease is set.
 * The curve test needs no engine, and the last test builds its own engine without the system to
 * check the fallback.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_module.h"
#include "engine/tween/tween_system.h"

namespace {
using namespace engine;

class TweenTest : public ::testing::Test {
protected:
    // Installing has to come before the first tween, because without the system the tween
    // functions jump straight to the end.
    void SetUp() override {
        engine.log().setEcho(false);
        installTween(engine);
    }
    // Dereferences the lookup unchecked, so it may be called only once SetUp has installed the
    // system.
    TweenSystem& system() { return *engine.system<TweenSystem>(); }
    Engine engine;   // 1/60 s frames
    // Declared after engine because members are built in that order and this one needs the scene.
    Object& box = engine.scene().createObject("Box");
};

TEST_F(TweenTest, ScaleReachesItsTargetInExactlyItsDurationInFrames) {
    // The scale goes from 1 to 0.5: after 15 frames it is halfway at 0.75, after 29 still about
    // 0.517, and the 30th lands on the target and drops the tween in that same frame.
    tweenScale(box, {0.5f, 1, 1}, 0.5f);   // 30 frames
    engine.runFrames(15);
    EXPECT_NEAR(box.transform().localScale().x, 0.75f, 1e-4f);
    engine.runFrames(14);
    EXPECT_GT(box.transform().localScale().x, 0.5f);
    engine.frame();
    EXPECT_FLOAT_EQ(box.transform().localScale().x, 0.5f);
    EXPECT_EQ(system().count(), 0u);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsTakenWhenItBegins) {
    // The delay is 30 frames. After 20 + 10 of them the move begins from the y of 4 set meanwhile,
    // and 30 of its 60 frames later y is 4 + (10 - 4) / 2 = 7; a start value taken at the call
    // would give 5.
    tweenLocalPosition(box, TweenAxis::Y, 10, 1.0f).setDelay(0.5f);
    engine.runFrames(20);
    EXPECT_EQ(box.transform().localPosition().y, 0);
    box.transform().setLocalPosition({0, 4, 0});   // moved by something else during the delay
    engine.runFrames(10 + 30);
    EXPECT_NEAR(box.transform().localPosition().y, 7, 1e-3f) << "halfway from 4, not from 0";
    engine.runFrames(30);
    EXPECT_FLOAT_EQ(box.transform().localPosition().y, 10);
}

TEST_F(TweenTest, OneAxisLeavesTheOthersAlone) {
    box.transform().setLocalPosition({1, 2, 3});
    // Runs for 6 frames. Writing back a whole position remembered from the start would return y
    // and z to 2 and 3.
    tweenLocalPosition(box, TweenAxis::X, -5, 0.1f);
    box.transform().setLocalPosition({1, 8, 9});   // later changes of y and z are kept
    engine.runFrames(6);
    EXPECT_EQ(box.transform().localPosition(), glm::vec3(-5, 8, 9));
}

TEST_F(TweenTest, PingPongGoesThereAndBackTheGivenTimesThenEndsAtTheStart) {
    // One loop is the way there and back, 30 frames each, so frame 45 is halfway home at 3 and
    // frame 60 ends the tween at 0.
    tweenLocalPosition(box, TweenAxis::X, 6, 0.5f).setLoopPingPong(1);
    engine.runFrames(30);
    EXPECT_NEAR(box.transform().localPosition().x, 6, 1e-3f);
    engine.runFrames(15);
    EXPECT_NEAR(box.transform().localPosition().x, 3, 1e-3f);
    engine.runFrames(15);
    EXPECT_FLOAT_EQ(box.transform().localPosition().x, 0);
    EXPECT_EQ(system().count(), 0u);
}

TEST_F(TweenTest, EndlessPingPongKeepsGoing) {
    // No count means no end. A leg is 900 frames of about 0.57 units each, so the tolerance of
    // 0.05 allows less than a tenth of a frame of drift after 2700 frames.
    Tween t = tweenLocalPosition(box, TweenAxis::X, 512, 15.0f).setLoopPingPong();
    engine.runFrames(60 * 45);   // three legs: out, back, out
    EXPECT_NEAR(box.transform().localPosition().x, 512, 0.05f);
    engine.runFrames(60 * 15);
    EXPECT_NEAR(box.transform().localPosition().x, 0, 0.05f);
    EXPECT_TRUE(t.running());
}

TEST_F(TweenTest, ScaledTweensHoldAtTimeScaleZeroUnscaledOnesRun) {
    Object& other = engine.scene().createObject("Other");
    tweenScale(box, glm::vec3(2), 0.5f);
    tweenScale(other, glm::vec3(2), 0.5f).setIgnoreTimeScale();
    // Both tweens need 0.5 s. With game time stopped, 30 frames finish the unscaled one and leave
    // the other at its start.
    engine.time().setTimeScale(0);
    engine.runFrames(30);
    EXPECT_EQ(box.transform().localScale(), glm::vec3(1));
    EXPECT_EQ(other.transform().localScale(), glm::vec3(2));
    // At double speed 15 frames are worth 0.5 s, exactly what the held tween still needs.
    engine.time().setTimeScale(2);
    engine.runFrames(15);
    EXPECT_EQ(box.transform().localScale(), glm::vec3(2));
}

TEST_F(TweenTest, ANewerTweenTakesOverOnlyTheAxesItMoves) {
    tweenLocalPosition(box, glm::vec3(10, 10, 0), 1.0f);
    engine.runFrames(30);
    // Both axes stand at 5 here. The new tween takes y from 5 to -10 in the 30 frames the older
    // one needs to bring x to 10; if the older one still wrote y, it would end at 10.
    tweenLocalPosition(box, TweenAxis::Y, -10, 0.5f);
    engine.runFrames(30);
    EXPECT_NEAR(box.transform().localPosition().x, 10, 1e-3f) << "the older tween still moves x";
    EXPECT_FLOAT_EQ(box.transform().localPosition().y, -10);
    engine.runFrames(5);
    EXPECT_FLOAT_EQ(box.transform().localPosition().y, -10) << "the older tween gave y up";
}

TEST_F(TweenTest, ATweenOnAnotherPropertyDoesNotInterfere) {
    tweenScale(box, glm::vec3(3), 0.5f);
    tweenLocalPosition(box, glm::vec3(3), 0.5f);
    engine.runFrames(30);
    EXPECT_EQ(box.transform().localScale(), glm::vec3(3));
    EXPECT_EQ(box.transform().localPosition(), glm::vec3(3));
}

TEST_F(TweenTest, EndsWithItsTargetAndCanBeCancelled) {
    Object& doomed = engine.scene().createObject("Doomed");
    tweenScale(doomed, glm::vec3(2), 1.0f);
    Tween kept = tweenScale(box, glm::vec3(2), 1.0f);
    engine.frame();
    // The tween has run one of its 60 frames, so the count can drop to 1 only because its target
    // went away.
    doomed.destroy();
    engine.runFrames(2);
    EXPECT_EQ(system().count(), 1u);
    kept.cancel();
    // Read after the cancel and compared two frames later: a cancelled tween writes nothing more.
    float where = box.transform().localScale().x;
    engine.runFrames(2);
    EXPECT_FALSE(kept.running());
    EXPECT_EQ(box.transform().localScale().x, where);
    // A handle may outlive its tween, so setters chained on it must still be callable.
    kept.setDelay(1).setEase(Ease::OutQuad);   // harmless on an ended tween
}

TEST_F(TweenTest, CancellingAnObjectStopsEveryTweenOnItOnly) {
    Object& other = engine.scene().createObject("Other");
    tweenScale(box, glm::vec3(2), 1.0f);
    // Still waiting in its 30-frame delay when the box is cancelled at frame 6. The 60 frames that
    // follow would carry it past the delay, so a position still at 0 shows that waiting tweens are
    // cancelled too.
    tweenLocalPosition(box, glm::vec3(5), 1.0f).setDelay(0.5f);
    tweenScale(other, glm::vec3(2), 0.5f);
    EXPECT_TRUE(system().isTweening(box));
    engine.runFrames(6);
    system().cancel(box);
    EXPECT_FALSE(system().isTweening(box));
    EXPECT_TRUE(system().isTweening(other));
    glm::vec3 scale = box.transform().localScale();
    engine.runFrames(60);
    EXPECT_EQ(box.transform().localScale(), scale);
    EXPECT_EQ(box.transform().localPosition(), glm::vec3(0));
    EXPECT_EQ(other.transform().localScale(), glm::vec3(2));
}

TEST_F(TweenTest, CompletionRunsOnceAfterTheLastValueAndMayChainAnother) {
    int completions = 0;
    // Called in the sixth frame, with the final value already written. It starts a tween on the
    // same property from inside the callback, so the system must cope with an addition while it is
    // finishing another. The new tween has no callback, which keeps the count at 1.
    tweenScale(box, glm::vec3(2), 0.1f).setOnComplete([&] {
        ++completions;
        EXPECT_EQ(box.transform().localScale(), glm::vec3(2));
        tweenScale(box, glm::vec3(1), 0.1f);
    });
    engine.runFrames(6);
    EXPECT_EQ(completions, 1);
    engine.runFrames(6);
    EXPECT_EQ(box.transform().localScale(), glm::vec3(1));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ZeroDurationJumpsInItsFirstFrame) {
    // Progress cannot be elapsed time over duration here, yet the result must be the exact target.
    tweenScale(box, {0, 1, 1}, 0);
    engine.frame();
    EXPECT_EQ(box.transform().localScale(), glm::vec3(0, 1, 1));
}

TEST_F(TweenTest, EaseChangesThePathNotTheEnd) {
    // Halfway in time InQuad gives 0.5 squared, 0.25, where a straight path would give 0.5.
    tweenLocalPosition(box, TweenAxis::X, 1, 0.5f).setEase(Ease::InQuad);
    engine.runFrames(15);
    EXPECT_NEAR(box.transform().localPosition().x, 0.25f, 1e-3f);
    engine.runFrames(15);
    EXPECT_FLOAT_EQ(box.transform().localPosition().x, 1);
}

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutGoingBack) {
    // Goes through the names the enum lists, so a curve added there is tested without a change
    // here.
    for (const EnumName& n : enumNames(Ease{})) {
        auto ease = static_cast<Ease>(n.value);
        EXPECT_NEAR(applyEase(ease, 0), 0, 1e-6f) << n.name;
        EXPECT_NEAR(applyEase(ease, 1), 1, 1e-6f) << n.name;
        float last = 0;
        for (int i = 1; i <= 100; ++i) {
            float v = applyEase(ease, i / 100.0f);
            // The small slack absorbs float rounding between neighbouring steps; a curve that
            // overshoots and comes back would fail.
            EXPECT_GE(v, last - 1e-6f) << n.name << " at " << i;
            last = v;
        }
    }
}

TEST(TweenWithoutSystemTest, JumpsToTheEndAndSaysSoOnce) {
    Engine engine;
    engine.log().setEcho(false);
    Object& box = engine.scene().createObject("Box");
    box.transform().setLocalPosition({1, 2, 3});
    // The delay is set on a tween that has already jumped, so it cannot hold anything back. No
    // frame is run before the checks.
    tweenLocalPosition(box, TweenAxis::Y, -700, 0.3f).setDelay(1);
    tweenScale(box, {0.5f, 1, 1}, 1);
    EXPECT_EQ(box.transform().localPosition(), glm::vec3(1, -700, 3));
    EXPECT_EQ(box.transform().localScale(), glm::vec3(0.5f, 1, 1));
    // Two tweens were asked for but the log holds one line, so the notice is not repeated per
    // call.
    ASSERT_EQ(engine.log().lines().size(), 1u);
}

}  // namespace
