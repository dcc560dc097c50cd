// FirstAdClient: the first ad network (banners, interstitials, rewarded videos). The ads it
// makes report through their events, always on the main thread, during a frame. An ad must
// not outlive the engine whose network made it.
#pragma once
#include <memory>
#include <string>

#include "engine/ads/banner_view.h"
#include "engine/ads/interstitial_ad.h"
#include "engine/ads/rewarded_ad.h"

namespace engine {

class FirstAdClient {
public:
    virtual ~FirstAdClient() = default;
    virtual void setAppPauseOnBackground(bool pause) = 0;   // iOS: pause the app behind an ad
    virtual void initialize(const std::string& appId) = 0;
    virtual std::shared_ptr<BannerView> createBannerView(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<RewardedAd> createRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace engine
