// A headless engine with every type registered, the test network, and the ads fixtures.
#pragma once
#include <memory>
#include <string>

#include "engine/ads/ads_module.h"
#include "engine/ads/test_ad_network.h"
#include "engine/core/engine.h"
#include "engine/core/scene_catalog.h"
#include "engine/ui/ui_module.h"
#include "game/game_module.h"

namespace ads_testing {

// The asset folder is pasted together from a build-time macro, so it does not depend on the
// directory the tests start in.
inline engine::Engine::Options options() {
    engine::Engine::Options o;
    o.dataDir = CURBSIDE_SOURCE_DIR "/assets";
    return o;
}

struct GameFixture {
    // The engine member is already built when this body runs. The types have to be registered
    // before open() is called, since scenes name their components by type.
    GameFixture() {
        engine::registerUiTypes();
        game::registerGameTypes();
        engine.log().setEcho(false);
        auto catalog = std::make_unique<engine::SceneCatalog>(engine.dataDir());
        for (const char* name : {"ads_menu", "ads_menu_live", "ads_networks_first", "ads_free_cash"})
            catalog->addFile(name, std::string(CURBSIDE_TEST_DIR "/fixtures/") + name + ".json");
        engine.setSceneSource(std::move(catalog));
    }
    void open(const std::string& scene) {
        // Throws instead of returning false, so a test cannot go on against a scene that never
        // opened.
        if (!engine.openScene(scene)) throw std::runtime_error("cannot open " + scene + ": " + engine.log().lines().back());
    }
    // A cast to a reference: if the engine held another kind of ad client this would throw
    // std::bad_cast, not yield null.
    engine::TestAdNetwork& network() { return dynamic_cast<engine::TestAdNetwork&>(engine::adClients(engine)); }
    int ads(const std::string& entry) { return network().log().count(entry); }
    int logged(const std::string& line) { return static_cast<int>(engine.log().count(line)); }
    engine::Object* onScreen(const std::string& name) { return engine.find("/persistent/Test Ads/" + name); }
    void loadTime() { engine.runFrames(30); }

    engine::Engine engine{options()};
};

}  // namespace ads_testing
