/*
 * Plays the second network's placements on the shared test screen and reports each result to the
 * log and the caller's callback. The show() overloads log the request and meet in present(), which
 * either posts a failure or puts up an ad whose close leads to report(). Banners take a separate
 * path and report no result.
 */
#include "engine/ads/test_second_client.h"

#include "engine/ads/test_ad_network.h"
#include "engine/core/object.h"

namespace engine {

namespace {

const char* resultWord(ShowResult result) {
    switch (result) {
        case ShowResult::Finished: return "finished";
        case ShowResult::Skipped: return "skipped";
        case ShowResult::Failed: break;
    }
    return "failed";
}

}  // namespace

void TestSecondClient::initialize(const std::string& gameId, bool testMode) {
    initialized_ = true;
    gameId_ = gameId;
    testMode_ = testMode;
    network_.log().add("second.init");
}

bool TestSecondClient::isReady(const std::string& placement) const {
    // The fill alone is not enough: before initialize() no placement is ready.
    return initialized_ && network_.fill().ready(placement);
}

void TestSecondClient::show() {
    network_.log().add("second.show");
    present(kDefaultPlacement, {});
}

void TestSecondClient::show(const std::string& placement) {
    network_.log().add("second.show." + placement);
    present(placement, {});
}

void TestSecondClient::show(const std::string& placement, const ShowOptions& options) {
    network_.log().add("second.show." + placement);
    present(placement, options.resultCallback);
}

void TestSecondClient::present(const std::string& placement, Callback callback) {
    // Read when the show starts, so changing the fill during the ad does not alter its result.
    ShowResult planned = network_.fill().result(placement);
    if (!isReady(placement) || planned == ShowResult::Failed) {
        // Posted, so the callback runs in the next frame step and not inside show().
        network_.post([this, placement, callback] { report(placement, ShowResult::Failed, callback); });
        return;
    }
    auto closed = [this, placement, callback, planned](bool toTheEnd) {
        // The planned result counts only for an ad seen to the end; a skipped video reports
        // skipped even if finished was planned.
        report(placement, toTheEnd ? planned : ShowResult::Skipped, callback);
    };
    std::string name = "second." + placement;
    if (placement == kDefaultPlacement) network_.screen().showStill(name, closed);
    else network_.screen().playVideo(name, closed);
}

void TestSecondClient::report(const std::string& placement, ShowResult result, const Callback& callback) {
    network_.log().add("second.result." + placement + "." + resultWord(result));
    if (callback) callback(result);
}

void TestSecondClient::showBanner(const std::string& placement) {
    network_.log().add("second.banner.show." + placement);
    if (!isReady(placement)) return;
    // One banner per placement: showing it again replaces the old one, at the position set by
    // then.
    ObjectRef& banner = banners_[placement];
    if (Object* old = banner.get()) old->destroy();
    banner = network_.screen().showBanner("second.banner." + placement, AdSize::Banner, TestAdScreen::anchorOf(bannerPosition_));
}

}  // namespace engine
