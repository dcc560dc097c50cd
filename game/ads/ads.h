// Ads: the ad facade. One scene object carries it with the two networks' behaviours,
// Admob and VelaAds; the first facade to start is kept across scene loads as
// Ads::instance(engine), and any later copy removes its own object at once.
//
// Callers elsewhere in the game:
//   if (VelaAds* vela = Ads::liveVela(engine())) vela->ShowInterstitial();    // level flow, exit dialog
//   if (Ads* ads = Ads::instance(engine()).get()) ads->showAdmobBannerOne();    // menu scene
// No facade (a scene opened on its own, tests) means no ad, never a crash.
#pragma once
#include "engine/core/component.h"

namespace game {

class Admob;
class VelaAds;

class Ads : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Ads";

    engine::ComponentRef<Admob> admob;
    engine::ComponentRef<VelaAds> vela;
    bool testMode = true;
    static inline bool removeAds = false;   // nothing sets or reads it
    // Class-wide, kept by the engine like every class-wide instance: one per run.
    static engine::ComponentRef<Ads>& instance(engine::Engine& engine);

    // The second network of the live facade, or null (no facade; `vela` unset is logged once).
    static VelaAds* liveVela(engine::Engine& engine);

    void start() override;

    void showAdmobBannerOne();
    void hideAdmobBannerOne();
    void showAdmobBannerTwo();
    void hideAdmobBanenrTwo();
    void showAdmobBannerThree();
    void hideAdmobBannerThree();
    void showAdmobBannerFour();
    void hideAdmobBannerFour();
    void showAdmobSmartBanner();
    void hideAdmobSmartBanner();
    void showAdmobInterstitial();
    void showAdmobRewardedVideo();
    void showVelaInterstitial();
    void showVelaBanner() {}
    void hideVelaBanner() {}
    void showVelaRewardedVideo() {}
    void RemoveAds();

    static void reflect(engine::Reflect<Ads>& r);

private:
    void onAdmob(void (Admob::*op)());
};

}  // namespace game
