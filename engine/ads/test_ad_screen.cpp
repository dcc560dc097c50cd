/*
 * Builds the test ads as UI objects and decides when a full-screen one is over. Showing an ad puts
 * its objects under one shared canvas and, for a full-screen ad, an entry in fullScreens_; the
 * buttons and closeTopmost() only mark that entry. advance(), called once a frame, is where marked
 * ads and played-out videos leave the list and their callbacks run. Entries are found by id,
 * because indexes and references shift as ads come and go.
 */
#include "engine/ads/test_ad_screen.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"

namespace engine {

namespace {

constexpr glm::vec2 kBannerSize{320, 50};
constexpr glm::vec4 kBannerColor{0.15f, 0.45f, 0.85f, 1};
constexpr glm::vec4 kScreenColor{0.122f, 0.165f, 0.227f, 0.97f};   // the interface's navy
constexpr glm::vec4 kWhite{1, 1, 1, 1};

// Rounds up, so 4.2 seconds left reads 5 and 0 appears only once the time is up; a negative rest
// also reads 0.
std::string countdownText(double secondsLeft) {
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(std::max(secondsLeft, 0.0))));
}

}  // namespace

// Anchors are fractions of the screen with y pointing up: 1 is the top edge, 0 the bottom.
glm::vec2 TestAdScreen::anchorOf(AdPosition position) {
    switch (position) {
        case AdPosition::Top: return {0.5f, 1};
        case AdPosition::Bottom: return {0.5f, 0};
        case AdPosition::TopLeft: return {0, 1};
        case AdPosition::TopRight: return {1, 1};
        case AdPosition::BottomLeft: return {0, 0};
        case AdPosition::BottomRight: return {1, 0};
        case AdPosition::Center: break;
    }
    return {0.5f, 0.5f};
}

glm::vec2 TestAdScreen::anchorOf(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopLeft: return {0, 1};
        case BannerPosition::TopCenter: return {0.5f, 1};
        case BannerPosition::TopRight: return {1, 1};
        case BannerPosition::BottomLeft: return {0, 0};
        case BannerPosition::BottomCenter: return {0.5f, 0};
        case BannerPosition::BottomRight: return {1, 0};
        case BannerPosition::Center: break;
    }
    return {0.5f, 0.5f};
}

// Makes the canvas on first use, and again if the reference no longer finds it.
Object& TestAdScreen::root() {
    if (Object* existing = root_.get()) return *existing;
    Object& made = engine_.persistent().createObject(kRootName);
    auto& canvas = made.addComponent<Canvas>();
    canvas.sortingOrder = kSortingOrder;
    canvas.matchShorterSide = true;   // a banner as tall on an upright phone as on one held sideways
    root_.reset(&made);
    return made;
}

ObjectRef TestAdScreen::showBanner(const std::string& name, AdSize size, glm::vec2 anchor) {
    UiPlace place = pinned(anchor, {0, 0}, kBannerSize);
    // A smart banner is tied to both side edges and so spans the screen; its height stays 50.
    if (size == AdSize::SmartBanner) {
        place.anchorMin.x = 0;
        place.anchorMax.x = 1;
        place.size.x = 0;
    }
    Object& banner = uiRounded(root(), name, place, kBannerColor, "ui/rounded");
    uiLabel(banner, "Test Banner", 22, kWhite);
    // A banner loaded while a full-screen ad is up stays under it.
    for (const FullScreen& f : fullScreens_)
        if (Object* view = f.view.get()) view->setAsLastSibling();
    return ObjectRef(&banner);
}

// The returned reference points into fullScreens_ and holds only until the next ad is added or
// removed.
TestAdScreen::FullScreen& TestAdScreen::present(const std::string& name, bool video, Closed closed) {
    Object& view = uiPanel(root(), name, stretched(), kScreenColor);
    int id = nextId_++;
    uiLabel(view, video ? "Test Video" : "Test Ad", 48, kWhite).fontStyle = FontStyle::Bold;
    auto close = [this, id] {
        for (FullScreen& f : fullScreens_)
            if (f.id == id) f.closing = true;
    };
    if (video) uiButton(view, "Skip", pinned({1, 0}, {-24, 24}, {160, 64}), close);
    else uiButton(view, "Close", pinned({1, 1}, {-24, -24}, {150, 64}), close);   // room for the word on one line
    fullScreens_.push_back({id, ObjectRef(&view), std::move(closed), video, engine_.time().realtimeSinceStartup, {}});
    return fullScreens_.back();
}

int TestAdScreen::showStill(const std::string& name, Closed closed) { return present(name, false, std::move(closed)).id; }

int TestAdScreen::playVideo(const std::string& name, Closed closed) {
    FullScreen& f = present(name, true, std::move(closed));
    f.countdown.reset(&uiLabel(*f.view.get(), countdownText(kVideoSeconds), 32, kWhite, pinned({0.5f, 0.3f}, {0, 0}, {600, 60})));
    return f.id;
}

// The callback is dropped uncalled; an unknown or already finished id does nothing.
void TestAdScreen::remove(int id) {
    for (std::size_t i = 0; i < fullScreens_.size(); ++i)
        if (fullScreens_[i].id == id) {
            if (Object* view = fullScreens_[i].view.get()) view->destroy();
            fullScreens_.erase(fullScreens_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

// Skips ads already marked, so a second press before the next frame step closes the ad beneath.
bool TestAdScreen::closeTopmost() {
    for (auto it = fullScreens_.rbegin(); it != fullScreens_.rend(); ++it)
        if (!it->closing) {
            it->closing = true;
            return true;
        }
    return false;
}

void TestAdScreen::finish(std::size_t index, bool toTheEnd) {
    // Taken out of the list before the callback runs, since that may show or remove ads and so
    // shift the indexes.
    FullScreen done = std::move(fullScreens_[index]);
    fullScreens_.erase(fullScreens_.begin() + static_cast<std::ptrdiff_t>(index));
    if (Object* view = done.view.get()) view->destroy();
    if (done.closed) done.closed(toTheEnd);
}

void TestAdScreen::advance(double now) {
    // By id: a report may put another ad on the screen.
    std::vector<int> ids;
    for (const FullScreen& f : fullScreens_) ids.push_back(f.id);
    for (int id : ids) {
        auto it = std::find_if(fullScreens_.begin(), fullScreens_.end(), [id](const FullScreen& f) { return f.id == id; });
        if (it == fullScreens_.end()) continue;
        auto index = static_cast<std::size_t>(it - fullScreens_.begin());
        // Both times must come from the same clock. Started at 10 with now at 12.5, 2.5 seconds
        // are left and the label reads 3.
        double left = kVideoSeconds - (now - it->startedAt);
        // The mark is tested first, so a skip in the frame where the video ends still counts as
        // skipped; a closed still ad reports true.
        if (it->closing) finish(index, !it->video);
        else if (it->video && left <= 1e-6) finish(index, true);
        else if (Text* countdown = it->countdown.get()) countdown->text = countdownText(left);
    }
}

}  // namespace engine
