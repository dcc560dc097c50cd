/*
 * Runs the banners, interstitial and rewarded video of the first ad network. awake() installs the
 * ads and completes the identifiers, then start() picks test or scene identifiers, initializes the
 * client and preloads the two full-screen kinds. Requests create an ad object, subscribe handlers
 * where wanted and load it; shows only use what has loaded. Most handlers just log, but a failed
 * interstitial load turns to the second network and a closed interstitial requests the next.
 */
#include "game/ads/admob.h"

#include <charconv>

#include "engine/ads/ad_clients.h"
#include "engine/ads/ad_request_builder.h"
#include "engine/ads/ads_module.h"
#include "engine/core/engine.h"
#include "game/ads/ad_settings.h"
#include "game/ads/ads.h"
#include "game/ads/vela_ads.h"

namespace game {

using engine::AdPosition;
using engine::AdSize;

// Each slot ties an identifier member and a view member to a fixed size and screen position, so
// the shared banner helpers work on any of the five. The first slot and the smart one both sit at
// the top.
const Admob::Slot Admob::kOne{&Admob::bannerOneId, &Admob::bannerViewOne, AdSize::Banner, AdPosition::Top};
const Admob::Slot Admob::kTwo{&Admob::bannerTwoId, &Admob::bannerViewTwo, AdSize::Banner, AdPosition::TopRight};
const Admob::Slot Admob::kThree{&Admob::bannerThreeId, &Admob::bannerViewThree, AdSize::Banner, AdPosition::BottomLeft};
const Admob::Slot Admob::kFour{&Admob::bannerFourId, &Admob::bannerViewFour, AdSize::Banner, AdPosition::BottomRight};
const Admob::Slot Admob::kSmart{&Admob::smartBannerId, &Admob::smartBannerView, AdSize::SmartBanner, AdPosition::Top};

namespace {

// The network's amount as a plain decimal: 10 -> "10", 2.5 -> "2.5".
std::string plainNumber(float value) {
    // The longest float in shortest fixed notation stays below 50 characters, sign included, so 64
    // always suffice and the error code needs no check. to_chars writes no terminating zero, hence
    // the string is built from the end pointer.
    char text[64];
    auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
    return std::string(text, end);
}

void fillIfEmpty(std::string& field, const std::string& value) {
    if (field.empty()) field = value;
}

}  // namespace

// A handler called through this behaviour's handle, so an ad outliving it calls nothing.
template <class... A>
auto Admob::bound(void (Admob::*handler)(A...)) {
    // The returned callable takes its arguments by const reference and passes them on, so a
    // handler with a std::string parameter receives its own copy. It holds a component handle
    // instead of a bare pointer and looks it up again at every event.
    return [self = engine::ComponentRef<Admob>(this), handler](const std::decay_t<A>&... args) {
        if (Admob* a = self.get()) (a->*handler)(args...);
    };
}

engine::FirstAdClient& Admob::client() { return engine::adClients(engine()).first(); }

void Admob::say(const std::string& line) { engine().log().write(line); }

// Has to finish before start(), which copies the test identifiers filled in here over the ones in
// use.
void Admob::awake() {
    engine::installAds(engine());   // before any button can reach the client
    // Identifiers the scene data leaves empty come from the build's settings.
    const AdSettings& settings = AdSettings::of(engine());
    fillIfEmpty(appIdTestMode, settings.testAppId);
    fillIfEmpty(bannerIdTestMode, settings.testBannerId);
    fillIfEmpty(interstitialIdTestMode, settings.testInterstitialId);
    fillIfEmpty(rewardedVideoIdTestMode, settings.testRewardedVideoId);
    fillIfEmpty(anativeAdvanceIdTestMode, settings.testNativeAdvancedId);
    // Comes after the test identifier is filled, so an empty appId can also end up with the value
    // from the settings. The banner, interstitial and rewarded identifiers have no such fallback
    // outside test mode.
    fillIfEmpty(appId, appIdTestMode);
}

bool Admob::testModeOn() {
    // Without a facade, test mode counts as on, so a missing link never leads to the scene's own
    // identifiers being used.
    Ads* facade = need(ads, "ads");
    return !facade || facade->testMode;
}

// Overwrites the working identifiers instead of choosing at each request. As start() is the only
// caller, changing the facade's testMode later does not bring the scene's values back.
void Admob::useTestIds() {
    appId = appIdTestMode;
    bannerOneId = bannerTwoId = bannerThreeId = bannerFourId = smartBannerId = bannerIdTestMode;
    interstitialId = interstitialIdTestMode;
    rewardedVideoId = rewardedVideoIdTestMode;
}

void Admob::start() {
    // The facade is taken from this component's own object, replacing whatever link the scene data
    // held; if the object has none, the link becomes empty.
    ads.reset(object().getComponent<Ads>());
    // A copy on a facade that is going away: the kept one already drives the network.
    if (Ads* kept = Ads::instance(engine()).get(); kept && ads && kept != ads.get()) return;
    if (testModeOn()) useTestIds();
    client().setAppPauseOnBackground(true);
    // The client is initialized with the final appId before the first loads. Both loads are made
    // ahead of time because the show operations never load anything themselves.
    client().initialize(appId);
    RequestInterstitial();
    CreateAndLoadRewardedAd();
}

// The targeting every load carries, kept here only; the built-in test network is the only
// network it ever reaches.
engine::AdRequest Admob::CreateAdRequest() const {
    return engine::AdRequestBuilder()
        .addTestDevice("SIMULATOR")
        .addTestDevice("0123456789ABCDEF0123456789ABCDEF")
        .addKeyword("game")
        .setGender(engine::AdGender::Male)
        .setBirthday({1985, 1, 1})
        .tagForChildDirectedTreatment(false)
        .addExtra("color_bg", "9B30FF")
        .build();
}

engine::BannerView& Admob::replaceBanner(const Slot& slot) {
    // Both members are reached through the slot's member pointers. The old view is destroyed
    // before its pointer is overwritten, since afterwards nothing here could remove that banner.
    // The returned reference holds only until the slot is requested again.
    auto& view = this->*slot.view;
    if (view) view->destroy();
    view = client().createBannerView(this->*slot.id, slot.size, slot.position);
    return *view;
}

void Admob::hideBanner(const Slot& slot) {
    // The slot keeps its view: a later request destroys it again before making a new one.
    if (auto& view = this->*slot.view) view->destroy();
}

// The only banner with event handlers; the other four go through requestBanner and log nothing.
// Handlers are subscribed before loadAd so that a result reported during the call is not missed.
void Admob::RequestBannerOne() {
    engine::BannerView& view = replaceBanner(kOne);
    view.onAdLoaded.subscribe(bound(&Admob::HandleAdLoaded));
    view.onAdFailedToLoad.subscribe(bound(&Admob::HandleAdFailedToLoad));
    view.onAdOpening.subscribe(bound(&Admob::HandleAdOpened));
    view.onAdClosed.subscribe(bound(&Admob::HandleAdClosed));
    view.onAdLeavingApplication.subscribe(bound(&Admob::HandleAdLeftApplication));
    view.loadAd(CreateAdRequest());
}

void Admob::RequestBannerTwo() { requestBanner(kTwo); }
void Admob::RequestBannerThree() { requestBanner(kThree); }
void Admob::RequestBannerFour() { requestBanner(kFour); }
void Admob::RequestSmartBanner() { requestBanner(kSmart); }
void Admob::HideBannerOne() { hideBanner(kOne); }
void Admob::HideBannerTwo() { hideBanner(kTwo); }
void Admob::HideBannerThree() { hideBanner(kThree); }
void Admob::HideBannerFour() { hideBanner(kFour); }
void Admob::HideSmartBanner() { hideBanner(kSmart); }

// Used both at start and after each closing. The previous interstitial is destroyed first, so one
// is held at a time, and the new one cannot be shown until its load completes.
void Admob::RequestInterstitial() {
    if (interstitial) interstitial->destroy();
    interstitial = client().createInterstitial(interstitialId);
    interstitial->onAdLoaded.subscribe(bound(&Admob::HandleInterstitialLoaded));
    interstitial->onAdFailedToLoad.subscribe(bound(&Admob::HandleInterstitialFailedToLoad));
    interstitial->onAdOpening.subscribe(bound(&Admob::HandleInterstitialOpened));
    interstitial->onAdClosed.subscribe(bound(&Admob::HandleInterstitialClosed));
    interstitial->onAdLeavingApplication.subscribe(bound(&Admob::HandleInterstitialLeftApplication));
    interstitial->loadAd(CreateAdRequest());
}

void Admob::CreateAndLoadRewardedAd() {
    rewardedAd = client().createRewardedAd(rewardedVideoId);
    rewardedAd->onAdLoaded.subscribe(bound(&Admob::HandleRewardedAdLoaded));
    rewardedAd->onAdFailedToLoad.subscribe(bound(&Admob::HandleRewardedAdFailedToLoad));
    rewardedAd->onAdOpening.subscribe(bound(&Admob::HandleRewardedAdOpening));
    rewardedAd->onAdFailedToShow.subscribe(bound(&Admob::HandleRewardedAdFailedToShow));
    // This event carries a Reward while the handler takes type and amount separately, so bound()
    // does not fit and the handle check is written out. The amount is narrowed to float on the
    // way.
    rewardedAd->onUserEarnedReward.subscribe([self = engine::ComponentRef<Admob>(this)](const engine::Reward& reward) {
        if (Admob* a = self.get()) a->HandleUserEarnedReward(reward.type, static_cast<float>(reward.amount));
    });
    rewardedAd->onAdClosed.subscribe(bound(&Admob::HandleRewardedAdClosed));
    rewardedAd->loadAd(CreateAdRequest());
}

// Asking too early only writes a log line: it starts no load and does not queue the ad for later.
void Admob::ShowInterstitial() {
    if (interstitial && interstitial->isLoaded()) interstitial->show();
    else say("Interstitial is not ready yet");
}

void Admob::ShowRewardedAd() {
    if (rewardedAd && rewardedAd->isLoaded()) rewardedAd->show();
    else say("Rewarded ad is not ready yet");
}

void Admob::HandleAdLoaded() { say("HandleAdLoaded event received"); }
// The logged name differs from the method's, which matters when searching the log for this event.
void Admob::HandleAdFailedToLoad(std::string message) {
    say("HandleFailedToReceiveAd event received with message: " + message);
}
void Admob::HandleAdOpened() { say("HandleAdOpened event received"); }
void Admob::HandleAdClosed() { say("HandleAdClosed event received"); }
void Admob::HandleAdLeftApplication() { say("HandleAdLeftApplication event received"); }
void Admob::HandleInterstitialLoaded() { say("HandleInterstitialLoaded event received"); }

// Falls back to the second network as soon as a load fails, not when a show is asked for, so it
// can act right after start(). An unset facade or vela link skips the fallback, but the failure is
// still logged.
void Admob::HandleInterstitialFailedToLoad(std::string message) {
    if (Ads* facade = need(ads, "ads"))
        if (VelaAds* vela = facade->need(facade->vela, "vela")) vela->ShowInterstitial();
    say("HandleInterstitialFailedToLoad event received with message: " + message);
}

void Admob::HandleInterstitialOpened() { say("HandleInterstitialOpened event received"); }

void Admob::HandleInterstitialClosed() {
    // Loads the next interstitial straight away, so that a later ShowInterstitial can find one
    // ready.
    RequestInterstitial();
    say("HandleInterstitialClosed event received");
}

void Admob::HandleInterstitialLeftApplication() { say("HandleInterstitialLeftApplication event received"); }
void Admob::HandleRewardedAdLoaded() { say("HandleRewardedAdLoaded event received"); }
void Admob::HandleRewardedAdFailedToLoad(std::string message) {
    say("HandleRewardedAdFailedToLoad event received with message: " + message);
}
void Admob::HandleRewardedAdOpening() { say("HandleRewardedAdOpening event received"); }
void Admob::HandleRewardedAdFailedToShow(std::string message) {
    say("HandleRewardedAdFailedToShow event received with message: " + message);
}
void Admob::HandleRewardedAdClosed() { say("HandleRewardedAdClosed event received"); }

// Only logs the reward and credits nothing. An amount of 2.5 with type "coins" ends the line with
// "for 2.5 coins".
void Admob::HandleUserEarnedReward(std::string type, float amount) {
    say("HandleRewardedAdRewarded event received for " + plainNumber(amount) + " " + type);
}

// The private test identifiers are listed so that scene data can fill them before awake() looks
// for empty ones. outputMessage is class-wide, so its accessors ignore the component they are
// given, and setting it through one changes it for all. The handlers are registered as operations
// too and can be invoked by name without an ad event.
void Admob::reflect(engine::Reflect<Admob>& r) {
    r.field("ads", &Admob::ads)
        .field("appIdTestMode", &Admob::appIdTestMode)
        .field("bannerIdTestMode", &Admob::bannerIdTestMode)
        .field("interstitialIdTestMode", &Admob::interstitialIdTestMode)
        .field("rewardedVideoIdTestMode", &Admob::rewardedVideoIdTestMode)
        .field("anativeAdvanceIdTestMode", &Admob::anativeAdvanceIdTestMode)
        .field("appId", &Admob::appId)
        .field("bannerOneId", &Admob::bannerOneId)
        .field("bannerTwoId", &Admob::bannerTwoId)
        .field("bannerThreeId", &Admob::bannerThreeId)
        .field("bannerFourId", &Admob::bannerFourId)
        .field("smartBannerId", &Admob::smartBannerId)
        .field("interstitialId", &Admob::interstitialId)
        .field("rewardedVideoId", &Admob::rewardedVideoId)
        .property<std::string>("outputMessage", [](const Admob&) { return outputMessage; },
                               [](Admob&, const std::string& message) { OutputMessage(message); })
        .op("RequestBannerOne", &Admob::RequestBannerOne)
        .op("RequestBannerTwo", &Admob::RequestBannerTwo)
        .op("RequestBannerThree", &Admob::RequestBannerThree)
        .op("RequestBannerFour", &Admob::RequestBannerFour)
        .op("RequestSmartBanner", &Admob::RequestSmartBanner)
        .op("HideBannerOne", &Admob::HideBannerOne)
        .op("HideBannerTwo", &Admob::HideBannerTwo)
        .op("HideBannerThree", &Admob::HideBannerThree)
        .op("HideBannerFour", &Admob::HideBannerFour)
        .op("HideSmartBanner", &Admob::HideSmartBanner)
        .op("RequestInterstitial", &Admob::RequestInterstitial)
        .op("CreateAndLoadRewardedAd", &Admob::CreateAndLoadRewardedAd)
        .op("ShowInterstitial", &Admob::ShowInterstitial)
        .op("ShowRewardedAd", &Admob::ShowRewardedAd)
        .op("HandleAdLoaded", &Admob::HandleAdLoaded)
        .op("HandleAdFailedToLoad", &Admob::HandleAdFailedToLoad)
        .op("HandleAdOpened", &Admob::HandleAdOpened)
        .op("HandleAdClosed", &Admob::HandleAdClosed)
        .op("HandleAdLeftApplication", &Admob::HandleAdLeftApplication)
        .op("HandleInterstitialLoaded", &Admob::HandleInterstitialLoaded)
        .op("HandleInterstitialFailedToLoad", &Admob::HandleInterstitialFailedToLoad)
        .op("HandleInterstitialOpened", &Admob::HandleInterstitialOpened)
        .op("HandleInterstitialClosed", &Admob::HandleInterstitialClosed)
        .op("HandleInterstitialLeftApplication", &Admob::HandleInterstitialLeftApplication)
        .op("HandleRewardedAdLoaded", &Admob::HandleRewardedAdLoaded)
        .op("HandleRewardedAdFailedToLoad", &Admob::HandleRewardedAdFailedToLoad)
        .op("HandleRewardedAdOpening", &Admob::HandleRewardedAdOpening)
        .op("HandleRewardedAdFailedToShow", &Admob::HandleRewardedAdFailedToShow)
        .op("HandleRewardedAdClosed", &Admob::HandleRewardedAdClosed)
        .op("HandleUserEarnedReward", &Admob::HandleUserEarnedReward);
}

}  // namespace game
