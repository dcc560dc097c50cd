// bench_level_objects: one frame of a level holding 200 level objects (coins, rotators,
// hazards, zones) while the player's car drives in circles, physics included.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/anim/anim_module.h"
#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"
#include "engine/physics/physics_module.h"
#include "engine/render/render_module.h"
#include "engine/tween/tween_module.h"
#include "engine/ui/ui_module.h"
#include "engine/vehicle/car_controller.h"
#include "engine/vehicle/vehicle_module.h"
#include "game/game_module.h"

namespace {
using namespace engine;
namespace fs = std::filesystem;

constexpr int kPerKind = 50;
// The loop in levelObjects() and the "objects" counter both use a literal 4 for the length of this
// list, so a kind added here needs both changed.
constexpr const char* kKinds[] = {"coin.json", "fan.json", "cone.json", "parking_bay.json"};

// A row of each kind along +Z, clear of the circle the car drives near the origin.
Json levelObjects() {
    Json objects = Json::array();
    for (int kind = 0; kind < 4; ++kind)
        for (int i = 0; i < kPerKind; ++i)
            objects.push_back({{"prefab", std::string("prefabs/") + kKinds[kind]},
                               {"name", "Object " + std::to_string(kind) + "-" + std::to_string(i)},
                               {"transform", {{"position", {-60 + 2.4 * i, 0, 30 + 8 * kind}}}}});
    return objects;
}

Json level() {
    // The car fixture lies under tests, outside the assets directory given to the loader, so its
    // path starts from the source root.
    fs::path car = fs::path(CURBSIDE_SOURCE_DIR) / "tests" / "fixtures" / "level_objects_car.json";
    Json objects = levelObjects();
    // A slab 1 thick centred at y = -0.5 has its top at y = 0, the height the objects are placed
    // at; it reaches 200 each way, well past the last row.
    objects.push_back({{"name", "Ground"},
                       {"transform", {{"position", {0, -0.5, 0}}}},
                       {"components", Json::array({{{"type", "BoxCollider"}, {"size", {400, 1, 400}}}})}});
    objects.push_back({{"prefab", car.string()}, {"name", "Car 1"}});
    return {{"name", "Bench"}, {"objects", objects}};
}

void FrameWithTwoHundredLevelObjectsAndADrivingCar(benchmark::State& state) {
    // Registration comes before loading because the scene's JSON names its components by type
    // string. Render types are registered too, but no renderer is installed, so the timed frames
    // draw nothing.
    registerUiTypes();
    registerAnimTypes();
    registerPhysicsTypes();
    registerRenderTypes();
    registerVehicleTypes();
    game::registerGameTypes();
    Engine engine;
    engine.log().setEcho(false);
    installUi(engine);
    installAnim(engine);
    installTween(engine);
    installVehicle(engine);
    fs::path assets = fs::path(CURBSIDE_SOURCE_DIR) / "assets";
    std::vector<std::string> errors;
    auto scene = SceneLoader(engine, assets).loadJson(level(), "bench", assets, errors);
    // A failed load leaves before the timing loop, reporting the first error, or a fixed text if
    // the list is empty.
    if (!scene) {
        state.SkipWithError(errors.empty() ? "the level did not load" : errors.front().c_str());
        return;
    }
    engine.openScene(std::move(scene));
    // Set once, these constant axes hold through the warm-up and the timed frames.
    engine.input().setDriveOverride(DriveAxes{0.6f, 0, 0.7f});
    engine.runFrames(120);   // rolling, every behaviour started
    for (auto _ : state) engine.frame();
    state.counters["objects"] = 4 * kPerKind;
    // Shows the car was really driving through the measured frames.
    if (auto* car = engine.find("Car 1")->getComponent<CarController>()) state.counters["km/h"] = car->speed;
}
BENCHMARK(FrameWithTwoHundredLevelObjectsAndADrivingCar)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
