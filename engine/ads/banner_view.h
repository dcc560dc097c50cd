// BannerView: one banner of the first network, with its size and place on screen. A banner
// shows itself once loaded; destroy() takes it off the screen for good.
#pragma once
#include <string>

#include "engine/ads/ad_event.h"
#include "engine/ads/ad_request.h"

namespace engine {

enum class AdSize { Banner, SmartBanner };   // 320x50, or the full screen width
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual void destroy() = 0;

    AdEvent<> onAdLoaded;
    AdEvent<const std::string&> onAdFailedToLoad;   // the network's message
    AdEvent<> onAdOpening;
    AdEvent<> onAdClosed;
    AdEvent<> onAdLeavingApplication;
};

}  // namespace engine
