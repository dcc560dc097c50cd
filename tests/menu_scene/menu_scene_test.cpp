// The shipped menu scene against the level scene it leads to: one level button per level
// and one garage vehicle per level-scene vehicle, numbered alike, every level described.
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "game/garage/vehicle_selection.h"
#include "game/play/game_manager.h"
#include "game/selection/level.h"

namespace {

namespace fs = std::filesystem;

// Launches the game on the source tree's assets with a save folder of its own. The process id in
// the folder's name keeps parallel runs apart, and clearing it before and after each test keeps
// saved progress from deciding which scene content appears.
class ShippedScenes : public ::testing::Test {
protected:
    static void SetUpTestSuite() { curbside::registerAllTypes(); }
    void SetUp() override {
        launch.dataDir = fs::path(CURBSIDE_SOURCE_DIR) / "assets";
        launch.saveDir = fs::temp_directory_path() / ("curbside-menu-scene-" + std::to_string(::getpid()));
        launch.echoLog = false;
        fs::remove_all(launch.saveDir);
    }
    void TearDown() override { fs::remove_all(launch.saveDir); }
    // A failed launch is recorded here but does not end the test: the result is then null, so
    // callers must assert it before use.
    std::unique_ptr<engine::Engine> open(const char* scene) {
        launch.scene = scene;
        std::string error;
        auto engine = curbside::launchEngine(launch, error);
        EXPECT_TRUE(engine) << error;
        return engine;
    }
    engine::Launch launch;
};

TEST_F(ShippedScenes, TheMenuListsEveryLevelAndVehicleOfTheLevelScene) {
    auto level = open("Game Play");
    ASSERT_TRUE(level);
    auto* gameManager = level->scene().findObjectOfType<game::GameManager>();
    ASSERT_TRUE(gameManager);
    // The counts are copied out as plain numbers because gameManager belongs to the level's engine
    // and is gone after the reset below, which also frees the shared save folder for the second
    // launch.
    std::size_t levels = gameManager->Levels.size(), vehicles = gameManager->Vehicles.size();
    level.reset();

    auto menu = open("Selection");
    ASSERT_TRUE(menu);
    auto buttons = menu->scene().findObjectsOfType<game::Level>(true);
    EXPECT_EQ(buttons.size(), levels) << "assets/menus/level_pages.json needs one entry per level of the level "
                                         "scene; then run tools/make_menu_scene.py";
    for (game::Level* button : buttons) EXPECT_FALSE(button->levelDetail.empty()) << button->object().name();
    auto* garage = menu->scene().findObjectOfType<game::VehicleSelection>(true);
    ASSERT_TRUE(garage);
    EXPECT_EQ(garage->Vehicles.size(), vehicles) << "assets/menus/garage.json needs one car per level-scene vehicle";
}

TEST_F(ShippedScenes, TheBuildOpensAtTheSplashWhichReachesTheMenu) {
    auto engine = open("");
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->scene().name(), "Splash");
    // Gives the splash at most 120 frames and stops as soon as the menu is there. The scene is
    // asked for again each round, since it is replaced on the way; the check after the loop
    // reports a splash that never moved on.
    for (int i = 0; i < 120 && engine->scene().name() != "Selection"; ++i) engine->frame();
    EXPECT_EQ(engine->scene().name(), "Selection");
}

}  // namespace
