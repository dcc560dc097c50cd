/*
 * Gives the game a single entry point to both ad networks. The first facade to start stores itself
 * in an engine-wide reference and survives scene loads, while later copies remove their objects.
 * Calls for the first network pass through one helper that takes the operation as a member
 * pointer; the second network is reached directly or through liveVela().
 */
#include "game/ads/ads.h"

#include "engine/core/engine.h"
#include "game/ads/admob.h"
#include "game/ads/vela_ads.h"

namespace game {

// Returned by reference because start() and the reflected property write through it. It is empty
// until a facade has started.
engine::ComponentRef<Ads>& Ads::instance(engine::Engine& engine) { return engine.global<engine::ComponentRef<Ads>>(); }

// Callers must check for null, which covers both a missing facade and a facade without its vela
// link.
VelaAds* Ads::liveVela(engine::Engine& engine) {
    Ads* ads = instance(engine).get();
    return ads ? ads->need(ads->vela, "vela") : nullptr;
}

void Ads::start() {
    engine::ComponentRef<Ads>& kept = instance(engine());
    // The comparison with this lets the kept facade pass through start() again without removing
    // itself.
    if (kept && kept.get() != this) {
        // Inactive first, so its networks never start: the kept facade already has clients.
        object().setActive(false);
        object().destroy();
        return;
    }
    // Reached only by the facade that stays. The whole object is kept, so the network behaviours
    // sitting on it survive the scene change as well.
    object().keepAcrossLoads();
    kept.reset(this);
}

// An unset admob link turns the call into nothing, which spares each operation below its own
// check.
void Ads::onAdmob(void (Admob::*op)()) {
    if (Admob* a = need(admob, "admob")) (a->*op)();
}

void Ads::showAdmobBannerOne() { onAdmob(&Admob::RequestBannerOne); }
void Ads::hideAdmobBannerOne() { onAdmob(&Admob::HideBannerOne); }
void Ads::showAdmobBannerTwo() { onAdmob(&Admob::RequestBannerTwo); }
void Ads::hideAdmobBanenrTwo() { onAdmob(&Admob::HideBannerTwo); }
void Ads::showAdmobBannerThree() { onAdmob(&Admob::RequestBannerThree); }
void Ads::hideAdmobBannerThree() { onAdmob(&Admob::HideBannerThree); }
void Ads::showAdmobBannerFour() { onAdmob(&Admob::RequestBannerFour); }
void Ads::hideAdmobBannerFour() { onAdmob(&Admob::HideBannerFour); }
void Ads::showAdmobSmartBanner() { onAdmob(&Admob::RequestSmartBanner); }
void Ads::hideAdmobSmartBanner() { onAdmob(&Admob::HideSmartBanner); }
void Ads::showAdmobInterstitial() { onAdmob(&Admob::ShowInterstitial); }
void Ads::showAdmobRewardedVideo() { onAdmob(&Admob::ShowRewardedAd); }

// Shows the second network's ad directly, without trying the first one.
void Ads::showVelaInterstitial() {
    if (VelaAds* v = need(vela, "vela")) v->ShowInterstitial();
}

// Stores the choice as the number 1 in the preferences; banners already on screen are not touched
// by this call.
void Ads::RemoveAds() { engine().prefs().setInt("RemoveAds", 1); }

// Two of the properties are not per component: removeAds is shared by the class, and instance
// reads and replaces the engine-wide reference whichever facade it is used on. Operation names are
// matched as text, so the spelling "hideAdmobBanenrTwo" has to stay the same for anything that
// calls it by name.
void Ads::reflect(engine::Reflect<Ads>& r) {
    r.field("admob", &Ads::admob)
        .field("vela", &Ads::vela)
        .field("testMode", &Ads::testMode)
        .property<bool>("removeAds", [](const Ads&) { return removeAds; }, [](Ads&, bool v) { removeAds = v; })
        .property<engine::ComponentRef<Ads>>(
            "instance", [](const Ads& a) { return instance(a.engine()); },
            [](Ads& a, const engine::ComponentRef<Ads>& kept) { instance(a.engine()) = kept; })
        .op("showAdmobBannerOne", &Ads::showAdmobBannerOne)
        .op("hideAdmobBannerOne", &Ads::hideAdmobBannerOne)
        .op("showAdmobBannerTwo", &Ads::showAdmobBannerTwo)
        .op("hideAdmobBanenrTwo", &Ads::hideAdmobBanenrTwo)
        .op("showAdmobBannerThree", &Ads::showAdmobBannerThree)
        .op("hideAdmobBannerThree", &Ads::hideAdmobBannerThree)
        .op("showAdmobBannerFour", &Ads::showAdmobBannerFour)
        .op("hideAdmobBannerFour", &Ads::hideAdmobBannerFour)
        .op("showAdmobSmartBanner", &Ads::showAdmobSmartBanner)
        .op("hideAdmobSmartBanner", &Ads::hideAdmobSmartBanner)
        .op("showAdmobInterstitial", &Ads::showAdmobInterstitial)
        .op("showAdmobRewardedVideo", &Ads::showAdmobRewardedVideo)
        .op("showVelaInterstitial", &Ads::showVelaInterstitial)
        .op("showVelaBanner", &Ads::showVelaBanner)
        .op("hideVelaBanner", &Ads::hideVelaBanner)
        .op("showVelaRewardedVideo", &Ads::showVelaRewardedVideo)
        .op("RemoveAds", &Ads::RemoveAds);
}

}  // namespace game
