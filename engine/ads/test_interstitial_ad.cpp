#include "engine/ads/test_interstitial_ad.h"

#include "engine/ads/test_ad_network.h"

namespace engine {

void TestInterstitialAd::loadAd(const AdRequest& request) {
    if (state_ == State::Destroyed || state_ == State::Showing) return;
    network_.cancelLoad(load_);
    network_.request("first.interstitial", adUnitId_, request);
    state_ = State::Loading;
    load_ = network_.startLoad("first.interstitial", [self = weak_from_this()](bool ok, const std::string& message) {
        if (auto ad = self.lock()) ad->loaded(ok, message);
    });
}

void TestInterstitialAd::loaded(bool ok, const std::string& message) {
    load_ = 0;
    state_ = ok ? State::Loaded : State::Idle;
    network_.log().add(ok ? "first.interstitial.loaded" : "first.interstitial.failed");
    if (ok) onAdLoaded.raise();
    else onAdFailedToLoad.raise(message);
}

void TestInterstitialAd::show() {
    if (state_ != State::Loaded) return;
    state_ = State::Showing;
    network_.log().add("first.interstitial.show");
    auto self = weak_from_this();
    network_.post([self] {
        if (auto ad = self.lock()) ad->onAdOpening.raise();
    });
    view_ = network_.screen().showStill("first.interstitial", [self](bool) {
        if (auto ad = self.lock()) ad->closed();
    });
}

void TestInterstitialAd::closed() {
    if (state_ != State::Showing) return;
    state_ = State::Idle;
    view_ = 0;
    network_.log().add("first.interstitial.closed");
    onAdClosed.raise();
}

void TestInterstitialAd::destroy() {
    if (state_ == State::Destroyed) return;
    network_.cancelLoad(load_);
    if (state_ == State::Showing) network_.screen().remove(view_);
    state_ = State::Destroyed;
    network_.log().add("first.interstitial.destroy");
}

}  // namespace engine
