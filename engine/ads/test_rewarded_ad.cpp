/*
 * Plays a loaded rewarded video and reports how it ended; a show without a loaded ad reports
 * failure in the next frame step instead.
 */
#include "engine/ads/test_rewarded_ad.h"

namespace engine {

void TestRewardedAd::show() {
    auto self = weak_from_this();
    if (!beginShow()) {
        network_.post([self] {
            if (auto ad = self.lock()) ad->onAdFailedToShow.raise(kNotReady);
        });
        return;
    }
    network_.screen().playVideo("first.rewarded", [self](bool toTheEnd) {
        if (auto ad = self.lock()) ad->ended(toTheEnd);
    });
}

void TestRewardedAd::ended(bool toTheEnd) {
    endShow();
    // The reward is raised before the close; a skipped video raises only the close.
    if (toTheEnd) {
        log("earned");
        onUserEarnedReward.raise(Reward{kRewardType, kRewardAmount});
    }
    log("closed");
    onAdClosed.raise();
}

}  // namespace engine
