// Admob: drives the first ad network: five banner slots, an interstitial and a rewarded
// video. In test mode (the facade's, on by default) every identifier it uses is the
// build's test identifier (config/ads.json), whatever the scene data holds.
#pragma once
#include <memory>
#include <string>

#include "engine/ads/ad_request.h"
#include "engine/ads/banner_view.h"
#include "engine/ads/first_ad_client.h"
#include "engine/core/component.h"

namespace game {

class Ads;

// Owns the ad objects of one network and exposes parameterless request, hide and show operations,
// which lets the facade call them through a member pointer.
class Admob : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Admob";

    // Set again in start() to the facade on the same object; used for the test mode and to reach
    // the second network.
    engine::ComponentRef<Ads> ads;
    // When empty, awake() gives it the test identifier; in test mode start() replaces it in any
    // case.
    std::string appId;
    // In test mode all five receive the same banner identifier.
    std::string bannerOneId, bannerTwoId, bannerThreeId, bannerFourId, smartBannerId;
    std::string interstitialId, rewardedVideoId;
    static inline std::string outputMessage;   // nothing reads it
    static void OutputMessage(std::string message) { outputMessage = std::move(message); }

    void awake() override;
    void start() override;

    void RequestBannerOne();
    void RequestBannerTwo();
    void RequestBannerThree();
    void RequestBannerFour();
    void RequestSmartBanner();
    void HideBannerOne();
    void HideBannerTwo();
    void HideBannerThree();
    void HideBannerFour();
    void HideSmartBanner();
    void RequestInterstitial();
    void CreateAndLoadRewardedAd();
    void ShowInterstitial();
    void ShowRewardedAd();

    void HandleAdLoaded();
    void HandleAdFailedToLoad(std::string message);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(std::string message);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(std::string message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(std::string message);
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward(std::string type, float amount);

    static void reflect(engine::Reflect<Admob>& r);

private:
    // Holds member pointers rather than addresses, so one static set of slots serves every Admob:
    // the component is supplied at the moment of use, as in this->*slot.id.
    struct Slot {
        std::string Admob::*id;
        std::shared_ptr<engine::BannerView> Admob::*view;
        engine::AdSize size;
        engine::AdPosition position;
    };
    static const Slot kOne, kTwo, kThree, kFour, kSmart;

    engine::FirstAdClient& client();
    engine::AdRequest CreateAdRequest() const;
    bool testModeOn();
    void useTestIds();
    engine::BannerView& replaceBanner(const Slot& slot);
    // Loads without subscribing to any event, so the outcome of these banners is not reported
    // here.
    void requestBanner(const Slot& slot) { replaceBanner(slot).loadAd(CreateAdRequest()); }
    void hideBanner(const Slot& slot);
    void say(const std::string& line);
    // The return type is deduced, so the definition has to stand before its first use; it is
    // therefore kept in the .cpp file ahead of the requests.
    template <class... A>
    auto bound(void (Admob::*handler)(A...));

    // Sources for useTestIds(); values from the scene data win over those of the build's settings.
    std::string appIdTestMode, bannerIdTestMode, interstitialIdTestMode, rewardedVideoIdTestMode;
    std::string anativeAdvanceIdTestMode;   // no operation uses it
    // Each is null until its slot is first requested. After hiding, the pointer still refers to
    // the destroyed view, so a non-null view does not mean a visible banner.
    std::shared_ptr<engine::BannerView> bannerViewOne, bannerViewTwo, bannerViewThree, bannerViewFour, smartBannerView;
    // Null until the first request. Shared ownership keeps the ad object alive here between
    // loading and showing.
    std::shared_ptr<engine::InterstitialAd> interstitial;
    std::shared_ptr<engine::RewardedAd> rewardedAd;
};

}  // namespace game
