/*
 * Builds a one-scene world in memory and launches the engine on it, so a vehicle can be tested
 * without a level. The types are registered first, then the scene is added through a launch hook.
 * The save folder is named after the process, which keeps parallel test runs apart.
 */
#include "test_pad.h"

#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "engine/core/scene_catalog.h"

namespace playable {

namespace fs = std::filesystem;
using engine::Json;

namespace {
Json pad(const std::string& prefab) {
    // The box is 1 m thick and centred at y = -0.5, which puts its top face at y = 0.
    Json ground = {{"name", "Ground"},
                   {"transform", {{"position", {0, -0.5, 0}}}},
                   {"components", Json::array({{{"type", "BoxCollider"}, {"size", {2000, 1, 2000}}}})}};
    return {{"name", "Pad"}, {"objects", Json::array({ground, {{"prefab", prefab}, {"name", "Car"}}})}};
}
}  // namespace

// A failed launch is reported here but still returns null, so callers check the pointer before
// using it.
std::unique_ptr<engine::Engine> openPad(const std::string& prefab) {
    curbside::registerAllTypes();
    engine::Launch launch;
    launch.dataDir = fs::path(CURBSIDE_SOURCE_DIR) / "assets";
    launch.saveDir = fs::temp_directory_path() / ("curbside-pad-" + std::to_string(::getpid()));
    launch.echoLog = false;
    launch.scene = "Pad";
    launch.addScenes = [&](engine::SceneCatalog& c) { c.addInline("Pad", pad(prefab), launch.dataDir); };
    std::string error;
    auto e = curbside::launchEngine(launch, error);
    EXPECT_TRUE(e) << error;
    fs::remove_all(launch.saveDir);
    return e;
}

}  // namespace playable
