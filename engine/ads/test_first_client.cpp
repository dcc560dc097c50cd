/*
 * Hands the game its first-network ads, each built on the same TestAdNetwork that the client
 * holds. initialize() only records the app id and logs the call; the create methods do not check
 * for it, so ads can be made before it.
 */
#include "engine/ads/test_first_client.h"

#include "engine/ads/test_ad_network.h"
#include "engine/ads/test_banner_view.h"
#include "engine/ads/test_interstitial_ad.h"
#include "engine/ads/test_rewarded_ad.h"

namespace engine {

void TestFirstClient::initialize(const std::string& appId) {
    appId_ = appId;
    network_.log().add("first.init");
}

// Shared ownership is required: the banner takes weak references to itself for its callbacks.
std::shared_ptr<BannerView> TestFirstClient::createBannerView(const std::string& adUnitId, AdSize size, AdPosition position) {
    return std::make_shared<TestBannerView>(network_, adUnitId, size, position);
}

std::shared_ptr<InterstitialAd> TestFirstClient::createInterstitial(const std::string& adUnitId) {
    return std::make_shared<TestInterstitialAd>(network_, adUnitId);
}

std::shared_ptr<RewardedAd> TestFirstClient::createRewardedAd(const std::string& adUnitId) {
    return std::make_shared<TestRewardedAd>(network_, adUnitId);
}

}  // namespace engine
