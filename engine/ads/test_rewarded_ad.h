// TestRewardedAd: a first-network rewarded ad on the built-in test network: a video of
// TestAdScreen::kVideoSeconds with a skip button; played to the end it earns kReward.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ads/rewarded_ad.h"

namespace engine {

class TestAdNetwork;

class TestRewardedAd : public RewardedAd, public std::enable_shared_from_this<TestRewardedAd> {
public:
    static constexpr const char* kRewardType = "coins";
    static constexpr double kRewardAmount = 10;
    static constexpr const char* kNotReady = "The ad has not loaded";

    TestRewardedAd(TestAdNetwork& network, std::string adUnitId) : network_(network), adUnitId_(std::move(adUnitId)) {}

    void loadAd(const AdRequest& request) override;
    bool isLoaded() const override { return state_ == State::Loaded; }
    void show() override;

private:
    enum class State { Idle, Loading, Loaded, Showing };
    void loaded(bool ok, const std::string& message);
    void ended(bool toTheEnd);

    TestAdNetwork& network_;
    std::string adUnitId_;
    State state_ = State::Idle;
    std::uint64_t load_ = 0;
};

}  // namespace engine
