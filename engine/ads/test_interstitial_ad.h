// TestInterstitialAd: a first-network interstitial on the built-in test network: a still
// full-screen ad with a close button, shown once per load.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ads/interstitial_ad.h"

namespace engine {

class TestAdNetwork;

class TestInterstitialAd : public InterstitialAd, public std::enable_shared_from_this<TestInterstitialAd> {
public:
    TestInterstitialAd(TestAdNetwork& network, std::string adUnitId) : network_(network), adUnitId_(std::move(adUnitId)) {}

    void loadAd(const AdRequest& request) override;
    bool isLoaded() const override { return state_ == State::Loaded; }
    void show() override;
    void destroy() override;

private:
    enum class State { Idle, Loading, Loaded, Showing, Destroyed };
    void loaded(bool ok, const std::string& message);
    void closed();

    TestAdNetwork& network_;
    std::string adUnitId_;
    State state_ = State::Idle;
    std::uint64_t load_ = 0;
    int view_ = 0;
};

}  // namespace engine
