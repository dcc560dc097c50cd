// The free-cash button: a rewarded video on the second network pays through the economy.
#include "game/ads/free_cash.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game_fixture.h"

namespace {
using namespace game;

// 300 frames at 60 a second make 5 s. A video left alone for that long has reported its result, so
// the tests check the balance and the log only after running them.
constexpr int kVideoFrames = 300;          // five seconds at 60 frames a second
constexpr int kButtonBackFrames = 5400;    // ninety

// The GameFixture base is built along with each test object, so no test inherits another's log,
// balance or hidden button.
class FreeCashTest : public ::testing::Test, protected ads_testing::GameFixture {
protected:
    void SetUp() override {
        // Stored before the scene opens, so whatever reads the balance at scene start finds 1000.
        // One reward is 500, which makes 1500 one payment and 2000 two.
        engine.prefs().setInt("Cash", 1000);
        open("ads_free_cash");
        engine.frame();
    }
    engine::Object& button() { return *engine.find("Canvas/Free Cash/Button"); }
    // A failed ASSERT inside a void helper leaves only the helper: the test is marked failed but
    // its body carries on.
    void press() { ASSERT_TRUE(button().getComponent<engine::Button>()->press()); }
    std::string cashLabel() { return engine.find("Canvas/Cash")->getComponent<engine::Text>()->text; }
};

TEST_F(FreeCashTest, FinishedVideoPaysCashThroughTheEconomy) {
    press();
    EXPECT_EQ(ads("second.show.rewardedVideo"), 1);
    engine.runFrames(kVideoFrames);
    EXPECT_EQ(logged("Video Finished"), 1);
    EXPECT_EQ(engine.prefs().getInt("Cash", 0), 1500);
    EXPECT_EQ(cashLabel(), "1500");
}

// Its own engine only: the facade is one per process, like the game's.
TEST(FreeCashResults, SkippedOrFailedVideosLogAndPayNothing) {
    struct Case {
        const char* fill;
        bool skipButton;
        const char* line;
    };
    // The second case differs from the others: the network is set to finish the video, but closing
    // it early must still count as a skip.
    const Case cases[] = {{"skipped", false, "Video Skipped"},
                          {"finished", true, "Video Skipped"},
                          {"failed", false, "Video Failed"},
                          {"notready", false, "Video Failed"}};
    for (const Case& c : cases) {
        // Built inside the loop so that it is destroyed before the next case builds its own. The
        // fresh log also keeps the counts exact: "Video Skipped" is expected once in each of two
        // cases.
        ads_testing::GameFixture run;
        run.engine.prefs().setInt("Cash", 1000);
        run.open("ads_free_cash");
        run.network().fill().apply(engine::Json{{"second.rewardedVideo", c.fill}});
        run.engine.frame();
        run.engine.find("Canvas/Free Cash/Button")->getComponent<engine::Button>()->press();
        // Must come before the frames run, since a video that reaches its end counts as finished.
        if (c.skipButton) run.network().screen().closeTopmost();
        run.engine.runFrames(kVideoFrames);
        EXPECT_EQ(run.logged(c.line), 1) << c.fill;
        EXPECT_EQ(run.logged("Video Finished"), 0) << c.fill;
        EXPECT_EQ(run.engine.prefs().getInt("Cash", 0), 1000) << c.fill;
    }
}

TEST_F(FreeCashTest, ButtonComesBackNinetyScaledSecondsAfterThePressWhateverTheResult) {
    for (const char* fill : {"finished", "skipped", "failed"}) {
        network().fill().apply(engine::Json{{"second.rewardedVideo", fill}});
        press();
        EXPECT_FALSE(button().activeSelf()) << fill;
        engine.time().setTimeScale(0);
        // Ten seconds at time scale 0. If they counted, the button would be back 600 frames early
        // and the check after the next 5399 frames would fail.
        engine.runFrames(600);
        engine.time().setTimeScale(1);
        engine.runFrames(kButtonBackFrames - 1);
        EXPECT_FALSE(button().activeSelf()) << fill << ": paused time does not count";
        engine.frame();
        EXPECT_TRUE(button().activeSelf()) << fill;
    }
    EXPECT_EQ(engine.prefs().getInt("Cash", 0), 1500) << "only the finished video paid";
}

TEST_F(FreeCashTest, EveryFinishedVideoPaysAgain) {
    auto& freeCash = *engine.find("Canvas/Free Cash")->getComponent<FreeCash>();
    freeCash.ShowAd();
    engine.runFrames(kVideoFrames);
    // Only 300 of the 5400 waiting frames have passed here, so the second request goes past the
    // button and shows that payment doesn't depend on it: 1000 + 500 + 500 = 2000.
    freeCash.ShowAd();   // a scene button may call it while the free-cash button is hidden
    engine.runFrames(kVideoFrames);
    EXPECT_EQ(engine.prefs().getInt("Cash", 0), 2000);
}

TEST_F(FreeCashTest, WithoutAButtonBelowItTheBehaviourNeverReacts) {
    auto& lone = *engine.find("Canvas/No Button")->getComponent<FreeCash>();
    EXPECT_EQ(engine::callOp(lone, "ShowAd", {}), "");
    engine.runFrames(kVideoFrames);
    EXPECT_EQ(ads("second.show.rewardedVideo"), 0);
    EXPECT_EQ(engine.prefs().getInt("Cash", 0), 1000);
}

TEST_F(FreeCashTest, ResultsBeyondTheThreeAreIgnored) {
    auto& freeCash = *engine.find("Canvas/Free Cash")->getComponent<FreeCash>();
    // The size is taken before the call, because opening the scene may already have logged lines;
    // only growth would show a reaction.
    std::size_t lines = engine.log().lines().size();
    // A named variable, because the span only points at it and it has to outlive the call.
    engine::Arg result = 7;
    EXPECT_EQ(engine::callOp(freeCash, "HandleShowResult", std::span(&result, 1)), "");
    EXPECT_EQ(engine.log().lines().size(), lines);
    EXPECT_EQ(engine.prefs().getInt("Cash", 0), 1000);
}

}  // namespace
