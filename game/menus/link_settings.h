// LinkSettings: the addresses the menus open, settings of the build read from
// config/links.json in the asset folder: the store identifiers of this game and of another
// of ours, the privacy-policy page and our developer page. Read once per run; a missing or
// bad file (or entry) is one log line, and the built-in address stands for what is bad.
#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace game {

struct LinkSettings {
    static constexpr const char* kFile = "config/links.json";
    static constexpr const char* kStorePage = "market://details?id=";

    std::string ownAppId = "com.curbside.game";
    std::string otherGameId = "com.curbside.towtruck";
    std::string privacyPolicy = "https://curbside.example/privacy";
    std::string developerPage = "https://play.example/store/apps/dev?id=curbside";

    std::string ownStorePage() const { return kStorePage + ownAppId; }
    std::string otherGameStorePage() const { return kStorePage + otherGameId; }

    static const LinkSettings& of(engine::Engine& engine);

private:
    bool read_ = false;
};

}  // namespace game
