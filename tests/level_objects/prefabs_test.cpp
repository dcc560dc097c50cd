#include <filesystem>

#include "engine/core/scene_loader.h"
#include "level_fixture.h"

namespace level_test {
namespace {

namespace fs = std::filesystem;

// Every prefab (level objects, vehicles and their models) builds into a scene without a
// single problem.
TEST_F(LevelFixture, EveryPrefabLoads) {
    fs::path dir = fs::path(CURBSIDE_SOURCE_DIR) / "assets" / "prefabs";
    int loaded = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        std::string name = fs::relative(entry.path(), dir).string();
        Json doc{{"name", "Prefab"}, {"objects", Json::array({{{"prefab", name}}})}};
        std::vector<std::string> errors;
        auto scene = SceneLoader(engine, dir.parent_path()).loadJson(doc, name, dir, errors);
        EXPECT_TRUE(scene) << entry.path() << ": " << (errors.empty() ? "" : errors.front());
        ++loaded;
    }
    EXPECT_GT(loaded, 0);
}

// Every fixture level builds too, each with its real car (or bus) on the ground.
TEST_F(LevelFixture, EveryFixtureLevelLoads) {
    for (const char* fixture : {"level_objects_parking.json", "level_objects_hazards.json", "level_objects_platforms.json",
                                "level_objects_switching.json", "level_objects_tasks.json", "level_objects_bus.json",
                                "level_objects_sedan.json"}) {
        loadLevel(fixture);
        EXPECT_EQ(engine.scene().name(), "Game Play") << fixture;
        EXPECT_TRUE(engine.find("Car 1")) << fixture;
    }
}

}  // namespace
}  // namespace level_test
