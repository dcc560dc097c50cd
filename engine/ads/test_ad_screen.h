// TestAdScreen: what the built-in test network draws, as UI objects on one canvas kept
// across loads ("/persistent/Test Ads"), above the game's own UI: banners at their places,
// full-screen ads with a close button, and rewarded videos as a countdown with a skip
// button. A close (the player's button or closeTopmost) takes effect in the network's next
// frame step, so the network reports it during a frame. While a full-screen ad is up the
// network keeps the engine suspended (see TestAdNetwork).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ads/banner_view.h"
#include "engine/ads/second_ad_client.h"
#include "engine/core/ref.h"

namespace engine {

class Engine;
class Object;
class Text;

class TestAdScreen {
public:
    static constexpr double kVideoSeconds = 5;
    static constexpr int kSortingOrder = 30000;   // over every game canvas
    static constexpr const char* kRootName = "Test Ads";

    // toTheEnd: a still ad closed, or a video that played all its seconds; false: skipped.
    using Closed = std::function<void(bool toTheEnd)>;

    explicit TestAdScreen(Engine& engine) : engine_(engine) {}

    // A banner, pinned by its own corner (or edge centre) to the same point of the screen.
    ObjectRef showBanner(const std::string& name, AdSize size, glm::vec2 anchor);
    static glm::vec2 anchorOf(AdPosition position);
    static glm::vec2 anchorOf(BannerPosition position);

    int showStill(const std::string& name, Closed closed);   // an id for remove()
    int playVideo(const std::string& name, Closed closed);
    void remove(int id);            // off the screen, with no report
    bool closeTopmost();            // false when no full-screen ad is on screen
    bool showingFullScreen() const { return !fullScreens_.empty(); }

    void advance(double now);       // countdowns and closes, once a frame

private:
    struct FullScreen {
        int id;
        ObjectRef view;
        Closed closed;
        bool video;
        double startedAt;
        Ref<Text> countdown;
        bool closing = false;
    };
    Object& root();
    FullScreen& present(const std::string& name, bool video, Closed closed);
    void finish(std::size_t index, bool toTheEnd);

    Engine& engine_;
    ObjectRef root_;
    std::vector<FullScreen> fullScreens_;   // bottom to top
    int nextId_ = 1;
};

}  // namespace engine
