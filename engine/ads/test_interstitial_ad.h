// TestInterstitialAd: a first-network interstitial on the built-in test network: a still
// full-screen ad with a close button, shown once per load.
#pragma once
#include <string>

#include "engine/ads/interstitial_ad.h"
#include "engine/ads/test_full_screen_ad.h"

namespace engine {

class TestInterstitialAd : public TestFullScreenAd<InterstitialAd, TestInterstitialAd> {
public:
    TestInterstitialAd(TestAdNetwork& network, std::string adUnitId)
        : TestFullScreenAd(network, "first.interstitial", std::move(adUnitId)) {}

    void show() override;
    void destroy() override;

private:
    void closed();

    int view_ = 0;
};

}  // namespace engine
