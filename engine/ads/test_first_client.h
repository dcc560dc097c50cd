// TestFirstClient: the first network's client on the built-in test network.
#pragma once
#include <string>

#include "engine/ads/first_ad_client.h"

namespace engine {

class TestAdNetwork;

class TestFirstClient : public FirstAdClient {
public:
    // The network is not owned and must outlive the client.
    explicit TestFirstClient(TestAdNetwork& network) : network_(network) {}

    // Only remembered, for pauseOnBackground() to report; nothing is paused here.
    void setAppPauseOnBackground(bool pause) override { pauseOnBackground_ = pause; }
    void initialize(const std::string& appId) override;
    // The caller holds the ad it gets; the client keeps no list of them.
    std::shared_ptr<BannerView> createBannerView(const std::string& adUnitId, AdSize size, AdPosition position) override;
    std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) override;
    std::shared_ptr<RewardedAd> createRewardedAd(const std::string& adUnitId) override;

    // Empty until initialize() has been called.
    const std::string& appId() const { return appId_; }
    bool pauseOnBackground() const { return pauseOnBackground_; }

private:
    TestAdNetwork& network_;
    std::string appId_;
    bool pauseOnBackground_ = false;
};

}  // namespace engine
