// AdSettings: the ad identifiers of the build, from config/ads.json in the asset folder:
// the first network's test identifiers (the built-in test network's own, described in
// engine/ads/test_ad_network.h) and the game's identifier with the second network.
// Read once per run; a missing or bad file is one log line and empty ids.
#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace game {

struct AdSettings {
    static constexpr const char* kFile = "config/ads.json";

    std::string testAppId, testBannerId, testInterstitialId, testRewardedVideoId, testNativeAdvancedId;
    std::string gameId;

    static const AdSettings& of(engine::Engine& engine);

private:
    bool read_ = false;
};

}  // namespace game
