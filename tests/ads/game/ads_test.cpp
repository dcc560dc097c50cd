// The facade and its two networks on the built-in test network.
#include "game/ads/ads.h"

#include <gtest/gtest.h>

#include "engine/ads/test_first_client.h"
#include "engine/ads/test_second_client.h"
#include "engine/ui/button.h"
#include "game/ads/ad_ids.h"
#include "game/ads/admob.h"
#include "game/ads/vela_ads.h"
#include "game_fixture.h"

namespace {
using namespace game;
using Entries = std::vector<std::string>;

// In test mode the banner slots checked below share this one identifier.
constexpr const char* kTestBanner = "testnet-first/banner";

// SetUp opens the scene but runs no frame, so a test can change the fill before the components
// start. Most tests then run one frame first, because that is when the facade and its networks
// begin their work.
class AdsTest : public ::testing::Test, protected ads_testing::GameFixture {
protected:
    void SetUp() override { open("ads_menu"); }
    Ads& facade() { return *Ads::instance(engine).get(); }
    Admob& admob() { return *facade().admob.get(); }
    // The frame after the close delivers the queued events, so the game's handlers have run by the
    // time this returns.
    void closeTopAd() {
        ASSERT_TRUE(network().screen().closeTopmost());
        engine.frame();
    }
};

// The first frame moves the facade under /persistent, where it survives opening another scene.
// Opening the menu again brings a second one, which must go without starting its networks, or each
// network would be initialised twice.
TEST_F(AdsTest, FirstFacadeIsKeptAcrossLoadsAndASecondRemovesItselfAtOnce) {
    engine.frame();
    ASSERT_TRUE(Ads::instance(engine));
    Ads* first = Ads::instance(engine).get();
    EXPECT_EQ(engine.find("/persistent/Ads"), &first->object());
    open("ads_menu");
    // The copy is destroyed during the next frame, so it is held by a reference that can be asked
    // whether the object is still alive; a plain pointer would dangle.
    engine::ObjectRef copy(engine.find("Ads"));
    ASSERT_TRUE(copy);
    engine.frame();
    EXPECT_FALSE(copy.alive()) << "the reloaded scene's facade is gone by the end of its first frame";
    EXPECT_EQ(Ads::instance(engine).get(), first);
    EXPECT_EQ(ads("first.init"), 1) << "the copy's networks never start";
    EXPECT_EQ(ads("second.init"), 1);
    loadTime();
    facade().showAdmobInterstitial();
    EXPECT_EQ(ads("first.interstitial.show"), 1) << "the kept facade still has its clients";
}

// The order in which components start must not matter. Even when the copy's networks get their
// turn before its facade, they have to find out that they belong to a copy, and the counts stay at
// the one start from the first scene.
TEST(AdsOrder, ACopyWhoseNetworksComeFirstStillStartsNothing) {
    ads_testing::GameFixture run;
    run.open("ads_menu");
    run.engine.frame();
    run.open("ads_networks_first");
    run.engine.frame();
    EXPECT_EQ(run.ads("first.init"), 1);
    EXPECT_EQ(run.ads("second.init"), 1);
    EXPECT_EQ(run.engine.find("Ads"), nullptr);
}

// Test identifiers replace the scene's for the first network only. The second keeps the scene's
// game id and is told through its test mode flag instead.
TEST_F(AdsTest, TestModeUsesTheBuildTestIdentifiersWhateverTheSceneHolds) {
    engine.frame();
    auto& first = network().testFirst();
    EXPECT_EQ(first.appId(), "testnet-first-app");
    EXPECT_TRUE(first.pauseOnBackground());
    EXPECT_EQ(admob().bannerOneId, kTestBanner);
    EXPECT_EQ(admob().smartBannerId, kTestBanner);
    // Starting up requests the interstitial and the rewarded ad, in that order. Banners are
    // requested only when they are shown.
    ASSERT_EQ(network().requests().size(), 2u);
    EXPECT_EQ(network().requests()[0].adUnitId, "testnet-first/interstitial");
    EXPECT_EQ(network().requests()[1].adUnitId, "testnet-first/rewarded");
    EXPECT_TRUE(network().testSecond().testMode());
    EXPECT_EQ(network().testSecond().gameId(), "scene-game");
}

TEST(AdsLive, WithoutTestModeTheSceneIdentifiersAreUsed) {
    ads_testing::GameFixture run;
    run.open("ads_menu_live");
    run.engine.frame();
    EXPECT_EQ(run.network().testFirst().appId(), "scene-app");
    EXPECT_EQ(run.network().requests()[0].adUnitId, "scene-interstitial");
    EXPECT_FALSE(run.network().testSecond().testMode());
}

// The two requests from start-up and one banner make the three counted at the end, so the loop
// covers all three ad kinds of the first network.
TEST_F(AdsTest, EveryLoadCarriesTheFixedTargeting) {
    engine.frame();
    Ads::instance(engine)->showAdmobBannerOne();
    for (const engine::SentRequest& sent : network().requests()) {
        const engine::AdRequest& r = sent.request;
        EXPECT_EQ(r.testDevices, (Entries{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"})) << sent.entry;
        EXPECT_EQ(r.keywords, (Entries{"game"}));
        EXPECT_EQ(r.gender, engine::AdGender::Male);
        EXPECT_EQ(r.birthday, (engine::AdDate{1985, 1, 1}));
        EXPECT_EQ(r.childDirected, false);
        EXPECT_EQ(r.extras, (std::vector<std::pair<std::string, std::string>>{{"color_bg", "9B30FF"}}));
    }
    EXPECT_EQ(network().requests().size(), 3u);
}

// A show that comes too early is answered with a log line and no show reaches the network. The
// player sees an ad only when the game asks again after the load.
TEST_F(AdsTest, InterstitialNotReadyYetLogsAndShowsNothing) {
    engine.frame();
    facade().showAdmobInterstitial();
    EXPECT_EQ(logged("Interstitial is not ready yet"), 1);
    EXPECT_EQ(ads("first.interstitial.show"), 0);
    loadTime();
    EXPECT_EQ(logged("HandleInterstitialLoaded event received"), 1);
    facade().showAdmobInterstitial();
    EXPECT_NE(onScreen("first.interstitial"), nullptr);
}

TEST_F(AdsTest, FailedInterstitialLoadShowsTheSecondNetworkAtOnceThenLogs) {
    network().fill().apply(engine::Json::parse(R"({"first.interstitial": "fail", "message": "Offline"})"));
    engine.frame();
    loadTime();
    // Both loads end after the same latency, so the order within that frame is what matters:
    // second.show stands between the failure and first.rewarded.loaded, which means the fallback
    // ran inside the failure handler and did not wait for a later frame.
    EXPECT_EQ(network().log().entries(),
              (Entries{"first.init", "first.interstitial.request", "first.rewarded.request", "second.init",
                       "first.interstitial.failed", "second.show", "first.rewarded.loaded"}));
    EXPECT_NE(onScreen("second.default"), nullptr);
    EXPECT_EQ(logged("HandleInterstitialFailedToLoad event received with message: Offline"), 1);
    // No new request follows a failure: the first network shows nothing more this run.
    network().fill().apply(engine::Json::parse(R"({"first.interstitial": "load"})"));
    // The fill would now let a load succeed, but no load is under way, so waiting changes nothing
    // and the request count stays at 1.
    loadTime();
    facade().showAdmobInterstitial();
    EXPECT_EQ(logged("Interstitial is not ready yet"), 1);
    EXPECT_EQ(ads("first.interstitial.request"), 1);
}

// An interstitial can be shown once per load, so the close handler destroys the old ad and
// requests a new one. Without that request the second show further down would find nothing ready.
TEST_F(AdsTest, ClosingTheInterstitialRequestsTheNextAtOnce) {
    engine.frame();
    loadTime();
    facade().showAdmobInterstitial();
    closeTopAd();
    const Entries& log = network().log().entries();
    // Only the last three entries are compared, so the start-up entries before them do not matter
    // here.
    Entries tail(log.end() - 3, log.end());
    EXPECT_EQ(tail, (Entries{"first.interstitial.closed", "first.interstitial.destroy", "first.interstitial.request"}));
    EXPECT_EQ(logged("HandleInterstitialOpened event received"), 1);
    EXPECT_EQ(logged("HandleInterstitialClosed event received"), 1);
    loadTime();
    facade().showAdmobInterstitial();
    EXPECT_EQ(ads("first.interstitial.show"), 2);
}

// Asking again destroys the first banner while it is still loading, so only the second one reports
// that it loaded. Together with the hide that makes two destroys, and the second hide finds no
// banner and adds none.
TEST_F(AdsTest, BannerOneRequestedTwiceIsOneBannerAndHideWithoutRequestDoesNothing) {
    engine.frame();
    facade().hideAdmobBannerOne();
    EXPECT_EQ(ads("first.banner.one.destroy"), 0);
    facade().showAdmobBannerOne();
    facade().showAdmobBannerOne();
    loadTime();
    int banners = 0;
    // A lookup by name would return one object even if two shared the name, so the children are
    // counted; each match adds 1.
    for (const auto& child : onScreen("")->children()) banners += child->name() == "first.banner.one";
    EXPECT_EQ(banners, 1);
    EXPECT_EQ(logged("HandleAdLoaded event received"), 1);
    facade().hideAdmobBannerOne();
    facade().hideAdmobBannerOne();
    engine.frame();
    EXPECT_EQ(onScreen("first.banner.one"), nullptr);
    EXPECT_EQ(ads("first.banner.one.destroy"), 2) << "the replaced banner and the hidden one";
}

// Only banner one has handlers. Failures of the other two slots reach the network's own log but
// write no line in the engine's, and the same failure on banner one writes one.
TEST_F(AdsTest, OtherSlotsBindNoEventsAndFailuresOnlyLog) {
    network().fill().apply(engine::Json::parse(R"({"first.banner": "fail"})"));
    engine.frame();
    facade().showAdmobBannerTwo();
    facade().showAdmobSmartBanner();
    loadTime();
    EXPECT_EQ(ads("first.banner.two.failed"), 1);
    EXPECT_EQ(ads("first.banner.smart.failed"), 1);
    EXPECT_EQ(logged("HandleFailedToReceiveAd event received with message: No fill"), 0);
    facade().showAdmobBannerOne();
    loadTime();
    EXPECT_EQ(logged("HandleFailedToReceiveAd event received with message: No fill"), 1);
}

// RemoveAds only stores a 1 in the preferences. The show calls do not look at it, so a banner and
// an interstitial still appear in the same run.
TEST_F(AdsTest, RemoveAdsStoresTheKeyAndAdsStillShow) {
    engine.frame();
    facade().RemoveAds();
    EXPECT_EQ(engine.prefs().getInt("RemoveAds", 0), 1);
    facade().showAdmobBannerOne();
    loadTime();
    facade().showAdmobInterstitial();
    EXPECT_NE(onScreen("first.banner.one"), nullptr);
    EXPECT_NE(onScreen("first.interstitial"), nullptr);
}

// The four entries are the ones from start-up: two inits and two requests. The first three calls
// add nothing to them, while the interstitial works both directly on the network component and
// through the facade, giving two shows.
TEST_F(AdsTest, SecondNetworkFacadeOperations) {
    engine.frame();
    facade().showVelaBanner();
    facade().hideVelaBanner();
    facade().showVelaRewardedVideo();
    EXPECT_EQ(network().log().entries().size(), 4u) << "the three do nothing";
    ASSERT_EQ(Ads::liveVela(engine), facade().vela.get());
    Ads::liveVela(engine)->ShowInterstitial();
    facade().showVelaInterstitial();
    EXPECT_EQ(ads("second.show"), 2);
}

TEST_F(AdsTest, RewardEarnedThroughTheFirstNetworkOnlyLogs) {
    engine.frame();
    loadTime();
    facade().showAdmobRewardedVideo();
    // The video takes 300 frames, and one more leaves room for its last events to be delivered.
    engine.runFrames(301);
    EXPECT_EQ(logged("HandleRewardedAdOpening event received"), 1);
    EXPECT_EQ(logged("HandleRewardedAdRewarded event received for 10 coins"), 1);
    EXPECT_EQ(logged("HandleRewardedAdClosed event received"), 1);
    // The default of -1 comes back only if the key was never written, so the reward has not been
    // paid into "Cash".
    EXPECT_EQ(engine.prefs().getInt("Cash", -1), -1);
    // Unlike the interstitial, the rewarded ad is not requested again after it closes.
    facade().showAdmobRewardedVideo();
    EXPECT_EQ(logged("Rewarded ad is not ready yet"), 1) << "one rewarded ad per run";
}

// The amount is a float. Widened to double, 0.1f would print as 0.10000000149, and default stream
// formatting would turn 1000000 into 1e+06. The line must show the short plain form in both cases.
TEST_F(AdsTest, RewardAmountsAreWrittenAsPlainDecimals) {
    struct Case {
        float amount;
        const char* line;
    };
    const Case cases[] = {{10, "HandleRewardedAdRewarded event received for 10 coins"},
                          {2.5f, "HandleRewardedAdRewarded event received for 2.5 coins"},
                          {0.1f, "HandleRewardedAdRewarded event received for 0.1 coins"},
                          {1000000, "HandleRewardedAdRewarded event received for 1000000 coins"}};
    engine.frame();
    for (const Case& c : cases) {
        admob().HandleUserEarnedReward("coins", c.amount);
        EXPECT_EQ(engine.log().lines().back(), c.line);
    }
}

// ShowBanner sets the position at once and then keeps asking whether the placement is ready. The
// wait uses game time, so a time scale of 0 holds it still. The 600 frames after that are ten
// seconds, or about twenty tries, without giving up.
TEST_F(AdsTest, VelaBannerWaitsHalfAScaledSecondBetweenTries) {
    engine.frame();
    network().fill().apply(engine::Json::parse(R"({"second.bannerPlacement": "notready"})"));
    Ads::liveVela(engine)->ShowBanner();
    EXPECT_EQ(network().testSecond().bannerPosition(), engine::BannerPosition::BottomCenter);
    engine.time().setTimeScale(0);
    engine.runFrames(120);
    EXPECT_EQ(onScreen("second.banner.bannerPlacement"), nullptr);
    engine.time().setTimeScale(1);
    engine.runFrames(600);
    EXPECT_EQ(onScreen("second.banner.bannerPlacement"), nullptr) << "no limit on tries";
    network().fill().apply(engine::Json::parse(R"({"second.bannerPlacement": "ready"})"));
    // A try comes every 30 frames, so a placement that has just become ready is noticed at the
    // next try and not at once: nothing is shown after 29 frames, and the show has happened by the
    // 31st.
    engine.runFrames(29);
    EXPECT_EQ(ads("second.banner.show.bannerPlacement"), 0);
    engine.runFrames(2);
    EXPECT_EQ(ads("second.banner.show.bannerPlacement"), 1);
    EXPECT_NE(onScreen("second.banner.bannerPlacement"), nullptr);
}

// liveVela gives null both with no facade at all and with one whose network is not set. Calls on
// the bare facade do nothing but log the missing reference, and only the first time: two
// interstitial calls leave one line.
TEST(AdsMissing, CallsWithoutAFacadeOrNetworksAreSkipped) {
    ads_testing::GameFixture run;
    EXPECT_EQ(Ads::liveVela(run.engine), nullptr);
    // The reference stays valid after the frame because the facade's object is moved under
    // /persistent, not copied, which is also why the log lines name it there.
    auto& bare = run.engine.scene().createObject("Bare").addComponent<Ads>();
    run.engine.frame();
    bare.showAdmobBannerOne();
    bare.showVelaInterstitial();
    bare.showVelaInterstitial();
    EXPECT_EQ(Ads::liveVela(run.engine), nullptr);
    EXPECT_EQ(run.logged("Ads.admob is not set on '/persistent/Bare'"), 1);
    EXPECT_EQ(run.logged("Ads.vela is not set on '/persistent/Bare'"), 1);
    EXPECT_TRUE(AdIds::velaAdId.empty());
}

}  // namespace
