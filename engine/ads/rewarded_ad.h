// RewardedAd: a rewarded video of the first network. Load it, then show it once; a video
// watched to the end earns the reward before the ad closes.
#pragma once
#include <string>

#include "engine/ads/ad_event.h"
#include "engine/ads/ad_request.h"

namespace engine {

struct Reward {
    std::string type;
    double amount = 0;
};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;

    AdEvent<> onAdLoaded;
    AdEvent<const std::string&> onAdFailedToLoad;
    AdEvent<> onAdOpening;
    AdEvent<const std::string&> onAdFailedToShow;
    AdEvent<const Reward&> onUserEarnedReward;
    AdEvent<> onAdClosed;
};

}  // namespace engine
