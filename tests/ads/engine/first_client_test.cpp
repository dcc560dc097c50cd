// The first network on the built-in test network: loads after the latency, events only in
// frames, the ad log, and what it draws.
#include <gtest/gtest.h>

#include "engine/ads/ad_request_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"
#include "test_network.h"

namespace {
using namespace engine;
using ads_testing::Entries;

// Tests share one request and one event list. Since record writes all four interstitial events
// into the same vector, comparing it with a list checks their order as well as their number.
class FirstClientTest : public ::testing::Test, protected ads_testing::NetworkFixture {
protected:
    FirstAdClient& client() { return network.first(); }
    void press(const std::string& path) {
        Object* o = onScreen(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->getComponent<Button>()->press());
    }
    AdRequest request = AdRequestBuilder().addKeyword("game").build();
    std::vector<std::string> events;
    // The handlers capture this and so write into the fixture, which outlives the ads that the
    // tests create as locals.
    void record(InterstitialAd& ad) {
        ad.onAdLoaded.subscribe([this] { events.push_back("loaded"); });
        ad.onAdFailedToLoad.subscribe([this](const std::string& m) { events.push_back("failed: " + m); });
        ad.onAdOpening.subscribe([this] { events.push_back("opening"); });
        ad.onAdClosed.subscribe([this] { events.push_back("closed"); });
    }
};

// Half a second at 60 frames a second is 30 frames: after 29 the ad is still loading, and the 30th
// completes it.
TEST_F(FirstClientTest, InterstitialLoadsAfterTheLatencyShowsAndClosesInFrames) {
    client().initialize("app");
    auto ad = client().createInterstitial("unit");
    record(*ad);
    ad->loadAd(request);
    engine.runFrames(29);
    EXPECT_FALSE(ad->isLoaded());
    engine.frame();
    EXPECT_TRUE(ad->isLoaded());
    ad->show();
    EXPECT_FALSE(ad->isLoaded()) << "one show per load";
    ASSERT_NE(onScreen("first.interstitial"), nullptr) << "drawn at once";
    EXPECT_EQ(events, (Entries{"loaded"})) << "opening waits for a frame";
    // The close is pressed before any frame has run since show, so opening and closed are both
    // waiting. One frame then delivers them in the order they happened.
    press("first.interstitial/Close");
    EXPECT_EQ(events, (Entries{"loaded"})) << "the close is reported in the next frame";
    engine.frame();
    EXPECT_EQ(events, (Entries{"loaded", "opening", "closed"}));
    engine.frame();
    EXPECT_EQ(onScreen("first.interstitial"), nullptr);
    EXPECT_EQ(log(), (Entries{"first.init", "first.interstitial.request", "first.interstitial.loaded",
                              "first.interstitial.show", "first.interstitial.closed"}));
    // The ad log holds only entry names; the unit and the targeting that went with a load are kept
    // in requests().
    ASSERT_EQ(network.requests().size(), 1u);
    EXPECT_EQ(network.requests()[0].adUnitId, "unit");
    EXPECT_EQ(network.requests()[0].request.keywords, (std::vector<std::string>{"game"}));
}

// The fill is looked at when the latency ends, not when loadAd is called. A pending load keeps
// looking: 120 frames are four times the latency, and the first frame after the change to "fail"
// ends it.
TEST_F(FirstClientTest, LoadOutcomeFollowsTheFillWhenTheLatencyIsOver) {
    network.fill().apply(Json::parse(R"({"first.interstitial": "pending", "message": "Offline"})"));
    auto ad = client().createInterstitial("unit");
    record(*ad);
    ad->loadAd(request);
    engine.runFrames(120);
    EXPECT_TRUE(events.empty()) << "pending stays pending";
    // This second apply names only the interstitial, and the message "Offline" from the first is
    // still used, so apply adds to the stored settings and does not reset the others.
    network.fill().apply(Json::parse(R"({"first.interstitial": "fail"})"));
    engine.frame();
    EXPECT_EQ(events, (Entries{"failed: Offline"}));
    // Showing a failed ad leaves no show entry in the log either, which the full list below
    // confirms.
    ad->show();
    engine.frame();
    EXPECT_EQ(onScreen("first.interstitial"), nullptr) << "a failed ad shows nothing";
    EXPECT_EQ(log(), (Entries{"first.interstitial.request", "first.interstitial.failed"}));
}

// Covers destroy in both states, while loading and while on screen. The total of two destroy
// entries is one for each ad, although the first was destroyed twice.
TEST_F(FirstClientTest, DestroyedAdsReportNothingMoreAndLeaveTheScreen) {
    auto pending = client().createInterstitial("a");
    record(*pending);
    pending->loadAd(request);
    pending->destroy();
    pending->destroy();
    loadTime();
    EXPECT_TRUE(events.empty());
    auto shown = client().createInterstitial("b");
    shown->loadAd(request);
    loadTime();
    shown->show();
    shown->destroy();
    engine.frame();
    EXPECT_EQ(onScreen("first.interstitial"), nullptr);
    // The ad must also leave the list of ads that can be closed, or a later close would go to an
    // ad that no longer exists.
    EXPECT_EQ(network.screen().closeTopmost(), false);
    EXPECT_EQ(network.log().count("first.interstitial.destroy"), 2) << "a second destroy is no new entry";
    // Destroying is the game's act and not the player's, so it does not count as a close.
    EXPECT_EQ(network.log().count("first.interstitial.closed"), 0);
}

// The caller owns the ad and may drop it while its load is still counting down. When the latency
// ends the network must not reach the freed object, and it logs neither a result nor a destroy.
TEST_F(FirstClientTest, AnAdDroppedBeforeItsLoadEndsIsForgotten) {
    auto ad = client().createInterstitial("unit");
    ad->loadAd(request);
    ad.reset();
    loadTime();
    EXPECT_EQ(log(), (Entries{"first.interstitial.request"}));
}

// The slot name comes from size and position together: a normal banner at Top is "one", but a
// smart banner at the same Top is "smart". Anchors run from 0 at the left and bottom to 1 at the
// right and top, so BottomRight is {1, 0}.
TEST_F(FirstClientTest, BannersAreNamedByTheirPlaceAndDrawnThereOnceLoaded) {
    struct Case {
        AdSize size;
        AdPosition position;
        const char* slot;
        glm::vec2 anchor;
    };
    const Case cases[] = {
        {AdSize::Banner, AdPosition::Top, "one", {0.5f, 1}},
        {AdSize::Banner, AdPosition::TopRight, "two", {1, 1}},
        {AdSize::Banner, AdPosition::BottomLeft, "three", {0, 0}},
        {AdSize::Banner, AdPosition::BottomRight, "four", {1, 0}},
        {AdSize::SmartBanner, AdPosition::Top, "smart", {0, 1}},
        {AdSize::Banner, AdPosition::Bottom, "bottom", {0.5f, 0}},
    };
    for (const Case& c : cases) {
        auto banner = client().createBannerView("unit", c.size, c.position);
        banner->loadAd(request);
        std::string name = std::string("first.banner.") + c.slot;
        EXPECT_EQ(onScreen(name), nullptr) << "not before it has loaded";
        loadTime();
        Object* drawn = onScreen(name);
        ASSERT_NE(drawn, nullptr) << name;
        auto* rect = drawn->getComponent<RectTransform>();
        EXPECT_EQ(rect->anchorMin, c.anchor) << name;
        // A normal banner is 320 wide. A smart banner adds no width of its own, so its width comes
        // from the span of its anchors.
        EXPECT_EQ(rect->sizeDelta.x, c.size == AdSize::SmartBanner ? 0 : 320) << name;
        banner->destroy();
        // A destroyed banner is gone after the next frame, and running it here gives the next case
        // an empty screen.
        engine.frame();
        EXPECT_EQ(onScreen(name), nullptr) << name;
        EXPECT_EQ(network.log().count(name + ".loaded"), 1);
        EXPECT_EQ(network.log().count(name + ".destroy"), 1);
    }
}

// Only the outcome is set, so the message is the fill's default text.
TEST_F(FirstClientTest, BannerFailureIsReportedWithTheMessage) {
    network.fill().apply(Json::parse(R"({"first.banner": "fail"})"));
    auto banner = client().createBannerView("unit", AdSize::Banner, AdPosition::Top);
    std::string message;
    banner->onAdFailedToLoad.subscribe([&](const std::string& m) { message = m; });
    banner->loadAd(request);
    loadTime();
    EXPECT_EQ(message, "No fill");
    EXPECT_EQ(onScreen("first.banner.one"), nullptr);
    EXPECT_EQ(log(), (Entries{"first.banner.one.request", "first.banner.one.failed"}));
}

// The video lasts five seconds, or 300 frames. The watched pass runs 60, then 239, then the shared
// last frame; the skipped pass presses Skip after 60 and gets its close in that same last frame,
// without a reward.
TEST_F(FirstClientTest, RewardedVideoCountsDownAndEarnsOnlyWhenWatchedToTheEnd) {
    for (bool skip : {false, true}) {
        auto ad = client().createRewardedAd("unit");
        std::vector<std::string> seen;
        ad->onUserEarnedReward.subscribe([&](const Reward& r) { seen.push_back(r.type + " " + std::to_string(int(r.amount))); });
        ad->onAdClosed.subscribe([&] { seen.push_back("closed"); });
        ad->loadAd(request);
        loadTime();
        ad->show();
        Object* video = onScreen("first.rewarded");
        ASSERT_NE(video, nullptr);
        engine.runFrames(60);
        EXPECT_EQ(video->findChild("Label")->getComponent<Text>()->text, "Test Video");
        bool counting = false;
        // The countdown is found by its text among the children, so this check does not depend on
        // the name of the object that shows it.
        for (const auto& child : video->children())
            if (auto* t = child->getComponent<Text>(); t && t->text == "Reward in 4") counting = true;
        EXPECT_TRUE(counting) << "one second in, four to go";
        if (skip) {
            press("first.rewarded/Skip");
        } else {
            engine.runFrames(239);
            EXPECT_TRUE(seen.empty()) << "the video runs five seconds";
        }
        engine.frame();
        // The reward has to arrive before the close, so that a game which tidies up on close
        // already knows what was earned.
        EXPECT_EQ(seen, (skip ? Entries{"closed"} : Entries{"coins 10", "closed"})) << "skip=" << skip;
    }
    // Both passes use the same network, so the totals span them: one reward from the watched video
    // and two closes.
    EXPECT_EQ(network.log().count("first.rewarded.earned"), 1);
    EXPECT_EQ(network.log().count("first.rewarded.closed"), 2);
}

// The failure is queued like other events. The message is still empty right after show and arrives
// with the next frame, so a caller is never called back from inside its own show.
TEST_F(FirstClientTest, RewardedShownBeforeItLoadedFailsToShow) {
    auto ad = client().createRewardedAd("unit");
    std::string message;
    ad->onAdFailedToShow.subscribe([&](const std::string& m) { message = m; });
    ad->show();
    EXPECT_EQ(message, "");
    engine.frame();
    EXPECT_EQ(message, "The ad has not loaded");
    EXPECT_EQ(onScreen("first.rewarded"), nullptr);
}

// A game stopped with a time scale of 0 still gets its ads, because the latency runs on real frame
// time. Showing one afterwards leaves the scale at 1.
TEST_F(FirstClientTest, FullScreenAdsDoNotPauseTheGame) {
    auto ad = client().createInterstitial("unit");
    ad->loadAd(request);
    engine.time().setTimeScale(0);
    loadTime();
    EXPECT_TRUE(ad->isLoaded()) << "loads count unscaled time";
    engine.time().setTimeScale(1);
    ad->show();
    engine.frame();
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1);
}

}  // namespace

namespace {
using namespace engine;

// Goes through the input queue instead of calling press, so it also covers the hit test on the
// drawn button. The UI must be installed for that, and the touch is sent as Down and Up in
// separate frames at the button's centre.
TEST(TestAdScreen, ThePlayersTouchOnCloseClosesTheAd) {
    ads_testing::NetworkFixture run;
    installUi(run.engine);
    auto ad = run.network.first().createInterstitial("unit");
    bool closed = false;
    ad->onAdClosed.subscribe([&] { closed = true; });
    ad->loadAd(AdRequest{});
    run.loadTime();
    ad->show();
    glm::vec2 at = screenRect(*run.onScreen("first.interstitial/Close")->getComponent<RectTransform>()).center();
    run.engine.input().queuePointer({1, PointerEvent::Phase::Down, at});
    run.engine.frame();
    run.engine.input().queuePointer({1, PointerEvent::Phase::Up, at});
    run.engine.frame();
    EXPECT_TRUE(closed);
}

// Siblings with a higher index are drawn later and so on top. The banner is created last but must
// get an index below both full-screen ads, which keep the order they were shown in.
TEST(TestAdScreen, AFullScreenAdStaysOverABannerThatLoadsAfterIt) {
    ads_testing::NetworkFixture run;
    installUi(run.engine);
    TestAdScreen& screen = run.network.screen();
    screen.showStill("second.default", {});
    screen.playVideo("second.rewardedVideo", {});
    Object& banner = *screen.showBanner("first.banner.one", AdSize::Banner, {0.5f, 1}).get();
    Object& still = *run.onScreen("second.default");
    Object& video = *run.onScreen("second.rewardedVideo");
    EXPECT_LT(banner.siblingIndex(), still.siblingIndex());
    EXPECT_LT(still.siblingIndex(), video.siblingIndex()) << "the later ad still on top";
}

// Banners scale with the screen's shorter side, so one held upright is not given a banner
// grown by its height.
TEST(TestAdScreen, ABannerIsAsTallHeldEitherWay) {
    struct Case {
        glm::ivec2 screen;
        float height;   // pixels
    };
    // The height is 50 at a shorter side of 720 and grows in proportion: 1080 / 720 = 1.5, and 1.5
    // * 50 = 75, whichever way the screen is held.
    const Case cases[] = {{{1280, 720}, 50}, {{720, 1280}, 50}, {{2400, 1080}, 75}, {{1080, 2400}, 75}};
    for (const Case& c : cases) {
        ads_testing::NetworkFixture run;
        installUi(run.engine);
        run.engine.setScreenSize(c.screen);
        Object& banner = *run.network.screen().showBanner("first.banner.one", AdSize::Banner, {0.5f, 1}).get();
        // The new screen size reaches the layout in a frame, so the corners are read after it.
        run.engine.frame();
        // Corners 0 and 2 lie diagonally opposite, so their difference in y is the height in
        // pixels.
        auto corners = screenRect(*banner.getComponent<RectTransform>()).corners();
        EXPECT_NEAR(corners[2].y - corners[0].y, c.height, 0.5f) << c.screen.x << "x" << c.screen.y;
    }
}

}  // namespace
