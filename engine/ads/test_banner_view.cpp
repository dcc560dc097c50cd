/*
 * Carries a banner from request to screen: loadAd() logs the request and starts a load, loaded()
 * receives the outcome and puts the view up, and destroy() ends both for good. The object must be
 * held by a shared_ptr, because the load callback keeps only a weak reference and does nothing
 * once the banner is gone.
 */
#include "engine/ads/test_banner_view.h"

#include "engine/ads/test_ad_network.h"
#include "engine/core/object.h"

namespace engine {

namespace {

std::string slotOf(AdSize size, AdPosition position) {
    // Size wins over place: a smart banner at the top is "smart", not "one".
    if (size == AdSize::SmartBanner) return "smart";
    switch (position) {
        case AdPosition::Top: return "one";
        case AdPosition::TopRight: return "two";
        case AdPosition::BottomLeft: return "three";
        case AdPosition::BottomRight: return "four";
        case AdPosition::Bottom: return "bottom";
        case AdPosition::TopLeft: return "topLeft";
        case AdPosition::Center: break;
    }
    return "center";
}

}  // namespace

TestBannerView::TestBannerView(TestAdNetwork& network, std::string adUnitId, AdSize size, AdPosition position)
    : network_(network), adUnitId_(std::move(adUnitId)), size_(size), position_(position), slot_(slotOf(size, position)) {}

void TestBannerView::loadAd(const AdRequest& request) {
    if (destroyed_) return;
    // A new request replaces the one in flight; load_ is 0 when there is none, and load ids start
    // at 1.
    network_.cancelLoad(load_);
    network_.request("first.banner." + slot_, adUnitId_, request);
    load_ = network_.startLoad("first.banner", [self = weak_from_this()](bool ok, const std::string& message) {
        if (auto banner = self.lock()) banner->loaded(ok, message);
    });
}

void TestBannerView::loaded(bool ok, const std::string& message) {
    load_ = 0;
    if (!ok) {
        network_.log().add(entry("failed"));
        onAdFailedToLoad.raise(message);
        return;
    }
    network_.log().add(entry("loaded"));
    // A reload keeps the view already up, and a failed one leaves it there too.
    if (!view_) view_ = network_.screen().showBanner("first.banner." + slot_, size_, TestAdScreen::anchorOf(position_));
    onAdLoaded.raise();
}

void TestBannerView::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    network_.cancelLoad(load_);
    network_.log().add(entry("destroy"));
    if (Object* view = view_.get()) view->destroy();
    view_.reset();
}

}  // namespace engine
