// The small level scene (tests/fixtures/gameplay_small.json) launched the way the game
// launches: every type registered, the engine systems installed, prefs in a save folder of
// its own. Two levels, two vehicles, the HUD, the result dialogue and both cameras.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "engine/core/engine.h"
#include "engine/core/scene_catalog.h"
#include "engine/core/scene_loader.h"
#include "engine/ui/text.h"
#include "game/play/game_manager.h"
#include "game/play/level_manager.h"

namespace play_test {

inline constexpr const char* kFixture = CURBSIDE_TEST_DIR "/fixtures/gameplay_small.json";

// The component of `type` on the scene file's object `name` (a root), for edits.
inline engine::Json& componentJson(engine::Json& doc, const std::string& name, const std::string& type) {
    for (auto& o : doc["objects"])
        if (o["name"] == name)
            for (auto& c : o["components"])
                if (c["type"] == type) return c;
    static engine::Json none;
    ADD_FAILURE() << "no " << type << " on " << name;
    return none;
}

class LevelScene : public ::testing::Test {
protected:
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(saveDir);
    }

    // Opens "Game Play" after writing `prefs` (int values) to the store; `edit` may change
    // the scene file's JSON first (a flag set, a label taken away).
    void open(const std::map<std::string, int>& prefs = {}, const std::function<void(engine::Json&)>& edit = {}) {
        saveDir = std::filesystem::temp_directory_path() /
                  ("curbside-play-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(saveDir);
        engine::Launch launch;
        launch.saveDir = saveDir;
        launch.dataDir = CURBSIDE_SOURCE_DIR "/assets";
        launch.scene = "Game Play";
        launch.echoLog = false;
        launch.addScenes = [edit](engine::SceneCatalog& catalog) {
            std::string problem;
            engine::Json doc = engine::readJsonFile(kFixture, problem);
            if (edit) edit(doc);
            catalog.addInline("Game Play", doc, CURBSIDE_TEST_DIR "/fixtures");
            catalog.addFile("Selection", CURBSIDE_TEST_DIR "/fixtures/menu_small.json");
        };
        std::string error;
        engine = curbside::launchEngine(launch, error, [&](engine::Engine& e) {
            for (const auto& [key, value] : prefs) e.prefs().setInt(key, value);
        });
        ASSERT_TRUE(engine) << error;
    }

    engine::Object& object(const std::string& path) {
        engine::Object* o = engine->find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    std::string text(const std::string& path) { return object(path).getComponent<engine::Text>()->text; }
    bool active(const std::string& path) { return object(path).activeSelf(); }
    game::GameManager& gm() { return *object("GameManager").getComponent<game::GameManager>(); }
    game::LevelManager& level() { return *gm().levelManager; }
    game::LevelManager::LevelStatus status() { return level().levelStatus; }
    void frames(int n) { engine->runFrames(n); }
    void seconds(float s) { engine->runFrames(static_cast<int>(s * 60 + 0.5f)); }
    int pref(const char* key, int fallback = -1) { return engine->prefs().getInt(key, fallback); }
    bool logged(const std::string& line) { return engine->log().contains(line); }

    std::filesystem::path saveDir;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace play_test
