// AdIds: class-wide identifier texts that no part of the game reads; the identifiers in
// use are Admob's and VelaAds' fields, the store links the menus'.
#pragma once
#include <string>

namespace game {

class AdIds {
public:
    AdIds() = delete;
    static inline std::string velaAdId;
    static inline std::string admobAppIdAndroid;
    static inline std::string admobInterstitialIdAndroid;
    static inline std::string admobRewardedVideoIdAndroid;
    static inline std::string admobBannerIdAndroid;
    static inline std::string moreGameUrlAndroid;
    static inline std::string rateUsUrlAndroid;
};

}  // namespace game
