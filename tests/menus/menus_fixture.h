// A headless engine with every type registered, the test ad network, and the menu fixture
// scenes by name: "Splash", "Selection" and a bare "Game Play".
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ads/ads_module.h"
#include "engine/ads/test_ad_network.h"
#include "engine/core/engine.h"
#include "engine/core/scene_catalog.h"
#include "engine/ui/ui_module.h"
#include "game/game_module.h"

namespace menus_testing {

// A function, because the engine member is built from it before the constructor's body runs.
inline engine::Engine::Options options() {
    engine::Engine::Options o;
    o.dataDir = CURBSIDE_SOURCE_DIR "/assets";
    return o;
}

// Registers the types before any scene is loaded, so the scene files can name them. No scene is
// open after construction; a test starts with open(), and the engine with its preferences lasts
// for that test.
class MenusTest : public ::testing::Test {
protected:
    MenusTest() {
        engine::registerUiTypes();
        game::registerGameTypes();
        engine.log().setEcho(false);
        auto catalog = std::make_unique<engine::SceneCatalog>(engine.dataDir());
        catalog->addFile("Splash", CURBSIDE_TEST_DIR "/fixtures/menus_splash.json");
        catalog->addFile("Selection", CURBSIDE_TEST_DIR "/fixtures/menus_selection.json");
        catalog->addInline("Game Play", engine::Json::parse(R"({"name": "Game Play", "objects": [{"name": "Level"}]})"), {});
        engine.setSceneSource(std::move(catalog));
    }
    // Opens a scene and runs its first frame.
    void open(const std::string& scene) {
        // Throws instead of returning false, so a test ends here and does not go on checking the
        // previous scene.
        if (!engine.openScene(scene)) throw std::runtime_error("cannot open " + scene);
        engine.frame();
    }
    // A press and release over two frames, as a player's tap.
    void tapKey(const std::string& key) {
        // Two frames, because some dialogues act on the press and others on the release.
        engine.input().queueKey(key, true);
        engine.frame();
        engine.input().queueKey(key, false);
        engine.frame();
    }
    // Counts the parents too: an object under a closed dialogue is not shown. A path that finds
    // nothing gives false as well.
    bool shown(const std::string& path) {
        engine::Object* o = engine.find(path);
        return o && o->activeInHierarchy();
    }
    // Throws with the type and path when either the object or the component is missing, so tests
    // can use the reference without a check.
    template <class T>
    T& component(const std::string& path) {
        engine::Object* o = engine.find(path);
        T* c = o ? o->getComponent<T>() : nullptr;
        if (!c) throw std::runtime_error("no " + std::string(T::kTypeName) + " on " + path);
        return *c;
    }
    // Casting to a reference throws if another ad network is installed, so this does not return
    // null.
    engine::TestAdNetwork& network() { return dynamic_cast<engine::TestAdNetwork&>(engine::adClients(engine)); }
    const std::vector<std::string>& adLog() { return network().log().entries(); }
    int ads(const std::string& entry) { return network().log().count(entry); }
    int logged(const std::string& line) { return static_cast<int>(engine.log().count(line)); }
    // Turns seconds into frames at 60 per second. Adding 0.5 rounds to the nearest: 0.2 s gives
    // 12.5, cut to 12, and a product of 11.99 would still give 12.
    void advance(float seconds) { engine.runFrames(static_cast<int>(seconds * 60 + 0.5f)); }

    engine::Engine engine{options()};
};

}  // namespace menus_testing
