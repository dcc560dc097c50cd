#include "game/ads/vela_ads.h"

#include "engine/ads/ad_clients.h"
#include "engine/ads/ads_module.h"
#include "engine/core/engine.h"
#include "game/ads/ad_settings.h"
#include "game/ads/ads.h"

namespace game {

engine::SecondAdClient& VelaAds::client() { return engine::adClients(engine()).second(); }

void VelaAds::awake() {
    engine::installAds(engine());   // before any button can reach the client
    if (gameId.empty()) gameId = AdSettings::of(engine()).gameId;
}

void VelaAds::start() {
    ads.reset(object().getComponent<Ads>());
    // A copy on a facade that is going away: the kept one already drives the network.
    if (Ads* kept = Ads::instance(engine()).get(); kept && ads && kept != ads.get()) return;
    Ads* facade = need(ads, "ads");
    client().initialize(gameId, !facade || facade->testMode);
}

void VelaAds::ShowInterstitial() { client().show(); }

void VelaAds::ShowBanner() {
    client().setBannerPosition(engine::BannerPosition::BottomCenter);
    startRoutine(ShowBannerWhenReady());
}

engine::Routine VelaAds::ShowBannerWhenReady() {
    // No limit on tries: it ends when the banner shows or this object goes away.
    while (!client().isReady(bannerPlacementId)) co_await engine::waitSeconds(kBannerRetrySeconds);
    client().showBanner(bannerPlacementId);
}

void VelaAds::reflect(engine::Reflect<VelaAds>& r) {
    r.field("ads", &VelaAds::ads)
        .field("gameId", &VelaAds::gameId)
        .field("rewardedPlacementId", &VelaAds::rewardedPlacementId)
        .field("bannerPlacementId", &VelaAds::bannerPlacementId)
        .op("ShowInterstitial", &VelaAds::ShowInterstitial)
        .op("ShowBanner", &VelaAds::ShowBanner)
        .op("HideBanner", &VelaAds::HideBanner)
        .op("ShowRewardedVideo", &VelaAds::ShowRewardedVideo);
}

}  // namespace game
