// A build whose scene list has no menu scene (a level-only build): home and next restart
// the level, with one line saying why, instead of leaving the player on the result panel.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "game/play/game_manager.h"

namespace {

namespace fs = std::filesystem;

// Writes a data folder of its own whose scene index names only the level, so a request for
// "Selection" finds no entry and takes the fallback.
class LevelOnlyBuild : public ::testing::Test {
protected:
    void SetUp() override {
        curbside::registerAllTypes();
        root = fs::temp_directory_path() / ("curbside-level-only-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data" / "scenes");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before launchEngine reads the folder.
        std::ofstream(root / "data" / "scenes" / "index.json")
            << R"({ "Game Play": ")" << CURBSIDE_TEST_DIR << R"(/fixtures/gameplay_small.json" })";
        engine::Launch launch;
        launch.dataDir = root / "data";
        launch.saveDir = root / "save";
        launch.echoLog = false;
        std::string error;
        engine = curbside::launchEngine(launch, error);
        ASSERT_TRUE(engine) << error;
        engine->runFrames(2);
    }
    void TearDown() override {
        engine.reset();
        fs::remove_all(root);
    }
    // Looked up afresh on each call, because a restart replaces the scene and a reference kept
    // from before would dangle.
    game::GameManager& gameManager() { return *engine->scene().findObjectOfType<game::GameManager>(); }

    fs::path root;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(LevelOnlyBuild, HomeAndNextRestartTheLevel) {
    struct Case { void (game::GameManager::*leave)(); const char* state; };
    for (Case c : {Case{&game::GameManager::Home, "MainMenu"}, Case{&game::GameManager::Next, "LevelSelection"}}) {
        (gameManager().*c.leave)();
        engine->runFrames(2);
        EXPECT_EQ(engine->scene().name(), "Game Play") << c.state;
        EXPECT_EQ(engine->prefs().getString("State", ""), c.state);
    }
    // Both ways of leaving run on one engine and one log, so the line is there twice. The wanted
    // State is stored even though the menu never opens.
    EXPECT_EQ(engine->log().count("Scene 'Selection' is not in this build; restarting the level"), 2);
}

}  // namespace
