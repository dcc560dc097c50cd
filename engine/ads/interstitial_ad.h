// InterstitialAd: a full-screen ad of the first network. Load it, then show it once.
#pragma once
#include <string>

#include "engine/ads/ad_event.h"
#include "engine/ads/ad_request.h"

namespace engine {

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;

    AdEvent<> onAdLoaded;
    AdEvent<const std::string&> onAdFailedToLoad;
    AdEvent<> onAdOpening;
    AdEvent<> onAdClosed;
    AdEvent<> onAdLeavingApplication;
};

}  // namespace engine
