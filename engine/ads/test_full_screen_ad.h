// TestFullScreenAd: the life the first network's full-screen test ads (the interstitial and
// the rewarded video) share on the built-in test network: one load at a time, loaded or
// failed after the network's latency, shown once per load, each step in the ad log under
// the ad's kind ("first.interstitial.loaded"...). `Ad` is the client interface, `Self` the
// test ad, whose events the network raises only while it is alive.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ads/test_ad_network.h"

namespace engine {

template <class Ad, class Self>
class TestFullScreenAd : public Ad, public std::enable_shared_from_this<Self> {
public:
    void loadAd(const AdRequest& request) override {
        if (state_ == State::Destroyed || state_ == State::Showing) return;
        network_.cancelLoad(load_);
        network_.request(kind_, adUnitId_, request);
        state_ = State::Loading;
        load_ = network_.startLoad(kind_, [self = this->weak_from_this()](bool ok, const std::string& message) {
            if (auto ad = self.lock()) ad->loaded(ok, message);
        });
    }
    bool isLoaded() const override { return state_ == State::Loaded; }

protected:
    enum class State { Idle, Loading, Loaded, Showing, Destroyed };

    TestFullScreenAd(TestAdNetwork& network, std::string kind, std::string adUnitId)
        : network_(network), kind_(std::move(kind)), adUnitId_(std::move(adUnitId)) {}

    // Starts showing the loaded ad, its opening event raised in the next network step.
    // False, and nothing shown, when no ad has loaded.
    bool beginShow() {
        if (state_ != State::Loaded) return false;
        state_ = State::Showing;
        log("show");
        network_.post([self = this->weak_from_this()] {
            if (auto ad = self.lock()) ad->onAdOpening.raise();
        });
        return true;
    }
    // The shown ad has gone: false when none was showing.
    bool endShow() {
        if (state_ != State::Showing) return false;
        state_ = State::Idle;
        return true;
    }
    // Ends a load in flight for good; true when the ad was not destroyed before.
    bool retire() {
        if (state_ == State::Destroyed) return false;
        network_.cancelLoad(load_);
        state_ = State::Destroyed;
        return true;
    }
    void log(const std::string& step) { network_.log().add(kind_ + "." + step); }

    TestAdNetwork& network_;
    State state_ = State::Idle;

private:
    void loaded(bool ok, const std::string& message) {
        load_ = 0;
        state_ = ok ? State::Loaded : State::Idle;
        log(ok ? "loaded" : "failed");
        if (ok) this->onAdLoaded.raise();
        else this->onAdFailedToLoad.raise(message);
    }

    std::string kind_;
    std::string adUnitId_;
    std::uint64_t load_ = 0;
};

}  // namespace engine
