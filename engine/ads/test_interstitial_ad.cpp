/*
 * Shows a loaded interstitial as a still ad and reports its close, with the base class's state
 * deciding whether each step may happen.
 */
#include "engine/ads/test_interstitial_ad.h"

namespace engine {

void TestInterstitialAd::show() {
    if (!beginShow()) return;
    view_ = network_.screen().showStill("first.interstitial", [self = weak_from_this()](bool) {
        if (auto ad = self.lock()) ad->closed();
    });
}

void TestInterstitialAd::closed() {
    if (!endShow()) return;
    view_ = 0;
    log("closed");
    onAdClosed.raise();
}

void TestInterstitialAd::destroy() {
    // Read before retire(), which overwrites the state.
    bool showing = state_ == State::Showing;
    if (!retire()) return;
    if (showing) network_.screen().remove(view_);
    log("destroy");
}

}  // namespace engine
