// VelaAds: drives the second ad network: full-screen ads of its default placement and a
// banner. Its client starts in the facade's test mode.
#pragma once
#include <string>

#include "engine/ads/second_ad_client.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace game {

class Ads;

class VelaAds : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "VelaAds";
    static constexpr float kBannerRetrySeconds = 0.5f;

    engine::ComponentRef<Ads> ads;
    std::string gameId;
    std::string rewardedPlacementId = "rewardedVideo";   // no operation reads it
    std::string bannerPlacementId = "bannerPlacement";

    void awake() override;
    void start() override;

    void ShowInterstitial();
    void ShowBanner();
    void HideBanner() {}
    void ShowRewardedVideo() {}

    static void reflect(engine::Reflect<VelaAds>& r);

private:
    engine::SecondAdClient& client();
    engine::Routine ShowBannerWhenReady();
};

}  // namespace game
