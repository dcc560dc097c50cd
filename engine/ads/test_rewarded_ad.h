// TestRewardedAd: a first-network rewarded ad on the built-in test network: a video of
// TestAdScreen::kVideoSeconds with a skip button; played to the end it earns kReward.
#pragma once
#include <string>

#include "engine/ads/rewarded_ad.h"
#include "engine/ads/test_full_screen_ad.h"

namespace engine {

class TestRewardedAd : public TestFullScreenAd<RewardedAd, TestRewardedAd> {
public:
    static constexpr const char* kRewardType = "coins";
    static constexpr double kRewardAmount = 10;
    static constexpr const char* kNotReady = "The ad has not loaded";

    TestRewardedAd(TestAdNetwork& network, std::string adUnitId)
        : TestFullScreenAd(network, "first.rewarded", std::move(adUnitId)) {}

    void show() override;

private:
    void ended(bool toTheEnd);
};

}  // namespace engine
