#include "engine/ads/test_rewarded_ad.h"

#include "engine/ads/test_ad_network.h"

namespace engine {

void TestRewardedAd::loadAd(const AdRequest& request) {
    if (state_ == State::Showing) return;
    network_.cancelLoad(load_);
    network_.request("first.rewarded", adUnitId_, request);
    state_ = State::Loading;
    load_ = network_.startLoad("first.rewarded", [self = weak_from_this()](bool ok, const std::string& message) {
        if (auto ad = self.lock()) ad->loaded(ok, message);
    });
}

void TestRewardedAd::loaded(bool ok, const std::string& message) {
    load_ = 0;
    state_ = ok ? State::Loaded : State::Idle;
    network_.log().add(ok ? "first.rewarded.loaded" : "first.rewarded.failed");
    if (ok) onAdLoaded.raise();
    else onAdFailedToLoad.raise(message);
}

void TestRewardedAd::show() {
    auto self = weak_from_this();
    if (state_ != State::Loaded) {
        network_.post([self] {
            if (auto ad = self.lock()) ad->onAdFailedToShow.raise(kNotReady);
        });
        return;
    }
    state_ = State::Showing;
    network_.log().add("first.rewarded.show");
    network_.post([self] {
        if (auto ad = self.lock()) ad->onAdOpening.raise();
    });
    network_.screen().playVideo("first.rewarded", [self](bool toTheEnd) {
        if (auto ad = self.lock()) ad->ended(toTheEnd);
    });
}

void TestRewardedAd::ended(bool toTheEnd) {
    state_ = State::Idle;
    if (toTheEnd) {
        network_.log().add("first.rewarded.earned");
        onUserEarnedReward.raise(Reward{kRewardType, kRewardAmount});
    }
    network_.log().add("first.rewarded.closed");
    onAdClosed.raise();
}

}  // namespace engine
