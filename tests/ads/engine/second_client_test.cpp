// The second network on the built-in test network: placements, results, readiness, banner.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "test_network.h"

namespace {
using namespace engine;
using ads_testing::Entries;

// recording() builds options whose callback stores each result as a number: 0 is failed, 1 is
// skipped and 2 is finished.
class SecondClientTest : public ::testing::Test, protected ads_testing::NetworkFixture {
protected:
    SecondAdClient& client() { return network.second(); }
    ShowOptions recording() {
        ShowOptions o;
        o.resultCallback = [this](ShowResult r) { results.push_back(static_cast<int>(r)); };
        return o;
    }
    std::vector<int> results;
};

// Readiness needs both conditions: before initialize the answer is false even though the fill
// would say ready, and afterwards the fill decides at each call.
TEST_F(SecondClientTest, NotReadyUntilInitialisedThenAsTheFillSays) {
    EXPECT_FALSE(client().isReady("rewardedVideo"));
    client().initialize("game", true);
    EXPECT_TRUE(client().isReady("rewardedVideo"));
    network.fill().apply(Json::parse(R"({"second.rewardedVideo": "notready"})"));
    EXPECT_FALSE(client().isReady("rewardedVideo"));
    EXPECT_TRUE(network.testSecond().testMode());
    EXPECT_EQ(network.testSecond().gameId(), "game");
}

// A show without a placement logs plain "second.show", while its result is logged under "default".
// A still ad has no skip, so closing it counts as finished.
TEST_F(SecondClientTest, DefaultPlacementIsAStillAdClosedByItsButton) {
    client().initialize("game", true);
    client().show();
    Object* ad = onScreen("second.default");
    ASSERT_NE(ad, nullptr);
    ASSERT_NE(ad->findChild("Close"), nullptr);
    ad->findChild("Close")->getComponent<Button>()->press();
    engine.frame();
    EXPECT_EQ(log(), (Entries{"second.init", "second.show", "second.result.default.finished"}));
}

// The fill decides the result of a video that runs its full 300 frames, but pressing Skip
// overrides a fill of "finished". A placement that is failed or not ready draws nothing and
// reports failed in the next frame.
TEST_F(SecondClientTest, VideoResultsFollowTheFillAndTheSkipButton) {
    struct Case {
        const char* fill;
        bool pressSkip;
        int frames;         // after the show, until the result
        int result;
        const char* entry;
        bool drawn;
    };
    const Case cases[] = {
        {"finished", false, 300, 2, "second.result.rewardedVideo.finished", true},
        {"skipped", false, 300, 1, "second.result.rewardedVideo.skipped", true},
        {"finished", true, 1, 1, "second.result.rewardedVideo.skipped", true},
        {"failed", false, 1, 0, "second.result.rewardedVideo.failed", false},
        {"notready", false, 1, 0, "second.result.rewardedVideo.failed", false},
    };
    for (const Case& c : cases) {
        // A network of its own for each case lets the whole log be compared, with no entries left
        // from the case before.
        ads_testing::NetworkFixture run;
        run.network.second().initialize("game", true);
        run.network.fill().apply(Json{{"second.rewardedVideo", c.fill}});
        std::vector<int> got;
        ShowOptions options;
        options.resultCallback = [&](ShowResult r) { got.push_back(static_cast<int>(r)); };
        run.network.second().show("rewardedVideo", options);
        EXPECT_EQ(run.onScreen("second.rewardedVideo") != nullptr, c.drawn) << c.fill;
        if (c.pressSkip) run.onScreen("second.rewardedVideo/Skip")->getComponent<Button>()->press();
        // For the one-frame cases this runs zero frames, so the check below shows that neither
        // show nor the Skip press calls back directly.
        run.engine.runFrames(c.frames - 1);
        EXPECT_TRUE(got.empty()) << c.fill << " skip=" << c.pressSkip;
        run.engine.frame();
        EXPECT_EQ(got, (std::vector<int>{c.result})) << c.fill << " skip=" << c.pressSkip;
        EXPECT_EQ(run.log(), (Entries{"second.init", "second.show.rewardedVideo", c.entry}));
    }
}

// The caller still gets an answer through its callback, so a game waiting for the result does not
// hang.
TEST_F(SecondClientTest, ShowBeforeInitialiseFails) {
    client().show("rewardedVideo", recording());
    engine.frame();
    EXPECT_EQ(results, (std::vector<int>{0}));
}

// A show that finds the placement not ready is dropped, not kept for later, so the banner has to
// be asked for again. It is still logged, which is why three calls give three entries but one
// banner.
TEST_F(SecondClientTest, BannerShowsAtItsPositionOnlyWhenReady) {
    client().initialize("game", true);
    client().setBannerPosition(BannerPosition::BottomCenter);
    network.fill().apply(Json::parse(R"({"second.bannerPlacement": "notready"})"));
    client().showBanner("bannerPlacement");
    EXPECT_EQ(onScreen("second.banner.bannerPlacement"), nullptr);
    network.fill().apply(Json::parse(R"({"second.bannerPlacement": "ready"})"));
    client().showBanner("bannerPlacement");
    client().showBanner("bannerPlacement");
    // Gives the replaced banner a frame to leave the screen before the children are counted.
    engine.frame();
    Object* banner = onScreen("second.banner.bannerPlacement");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getComponent<RectTransform>()->anchorMin, glm::vec2(0.5f, 0));
    EXPECT_EQ(banner->parent()->children().size(), 1u) << "a second show replaces the first banner";
    EXPECT_EQ(network.log().count("second.banner.show.bannerPlacement"), 3);
}

// Closing works as a stack: the video shown last goes first, and closing it early counts as
// skipped. The still ad below stays until the second close.
TEST_F(SecondClientTest, CloseTopmostClosesTheLatestAdFirst) {
    client().initialize("game", true);
    client().show();
    client().show("rewardedVideo", recording());
    EXPECT_TRUE(network.screen().closeTopmost());
    engine.frame();
    EXPECT_EQ(results, (std::vector<int>{1})) << "the video on top was skipped";
    EXPECT_NE(onScreen("second.default"), nullptr);
    EXPECT_TRUE(network.screen().closeTopmost());
    // The still ad leaves the stack at the moment of closing, with no frame in between, so a third
    // close already finds nothing.
    EXPECT_FALSE(network.screen().closeTopmost()) << "nothing left to close";
}

}  // namespace
