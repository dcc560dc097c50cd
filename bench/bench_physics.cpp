// Physics benchmarks: one physics step of a level-sized world (a driving car, 300 static
// boxes, 20 trigger zones on its way), ten seconds of driving at 60 frames a second, and
// whole headless frames of a world with thousands of static objects, with the heap
// allocations those frames make.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/physics_system.h"
#include "engine/vehicle/car_controller.h"
#include "engine/vehicle/vehicle_module.h"
#include "heap_count.h"

namespace {

using namespace engine;

constexpr int kBoxes = 300;
constexpr int kZones = 20;
constexpr float kRoadEnd = 200;
const glm::vec3 kStart{0, 0.6f, 0};

void addBox(Object& o, glm::vec3 size, bool trigger = false) {
    auto& b = o.addComponent<BoxCollider>();
    b.setSize(size);
    b.isTrigger = trigger;
}

Object& place(Engine& engine, const std::string& name, glm::vec3 at) {
    Object& o = engine.scene().createObject(name);
    o.transform().setLocalPosition(at);
    return o;
}

// The test fixtures' car: body, nose and tail triggers, four wheels, a controller.
CarController& buildCar(Engine& engine) {
    Json car = {{"prefab", "driving_car.json"}, {"name", "Car"}, {"transform", {{"position", {kStart.x, kStart.y, kStart.z}}}}};
    std::vector<std::string> errors;
    Object* built = SceneLoader(engine, CURBSIDE_TEST_DIR "/fixtures").instantiate(car, engine.scene(), nullptr, errors);
    if (!built) std::abort();
    return *built->getComponent<CarController>();
}

// A straight road with boxes in rows on both sides and zones across it; `scenery` more
// boxes stand in a square field beside the road.
struct Level {
    explicit Level(int scenery = 0) {
        registerPhysicsTypes();
        registerVehicleTypes();
        installVehicle(engine);
        addBox(place(engine, "Ground", {0, -0.5f, kRoadEnd / 2}), {60, 1, kRoadEnd + 40});
        addScenery(scenery);
        for (int i = 0; i < kBoxes; ++i) {
            float side = i % 2 ? 1.0f : -1.0f;
            float x = side * (6 + 2.5f * static_cast<float>((i / 2) % 5));
            float z = static_cast<float>(i / 10) * (kRoadEnd / (kBoxes / 10));
            addBox(place(engine, "Box", {x, 0.5f, z}), {1, 1, 1});
        }
        for (int i = 0; i < kZones; ++i)
            addBox(place(engine, "Zone", {0, 0.5f, 10 + static_cast<float>(i) * (kRoadEnd - 20) / kZones}), {6, 1, 1}, true);
        car = &buildCar(engine);
        engine.input().setDriveOverride(DriveAxes{1, 0, 0});
        engine.runFrames(2);
    }
    void restart() { engine.system<PhysicsSystem>()->place(car->object(), kStart, glm::quat(1, 0, 0, 0)); }
    void addScenery(int count) {
        int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        for (int i = 0; i < count; ++i)
            addBox(place(engine, "Scenery", {40 + 3.0f * static_cast<float>(i % side), 0.5f, 3.0f * static_cast<float>(i / side)}),
                   {1, 1, 1});
    }

    Engine engine;
    CarController* car = nullptr;
};

void BM_PhysicsStep(benchmark::State& state) {
    Level level;
    PhysicsSystem& physics = *level.engine.system<PhysicsSystem>();
    for (auto _ : state) {
        physics.fixedStep(level.engine, 0.02f);
        if (level.car->transform().position().z > kRoadEnd - 10) {
            state.PauseTiming();
            level.restart();
            state.ResumeTiming();
        }
    }
    state.counters["boxes"] = kBoxes;
    state.counters["zones"] = kZones;
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_DriveTenSeconds(benchmark::State& state) {
    Level level;
    for (auto _ : state) {
        level.restart();
        level.engine.runFrames(600);
        benchmark::DoNotOptimize(level.car->speed);
    }
}
BENCHMARK(BM_DriveTenSeconds)->Unit(benchmark::kMillisecond);

// One headless frame (physics steps, the car's controller) of the driving level with
// thousands of static boxes that never move; allocs_per_frame counts heap allocations.
void BM_FrameWithStaticScenery(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    while (level.car->transform().position().z < kRoadEnd - 10) level.engine.frame();   // one lap makes every buffer
    level.restart();
    level.engine.runFrames(60);
    std::uint64_t frames = 0, allocations = 0;
    for (auto _ : state) {
        std::uint64_t before = bench::heapAllocations();
        level.engine.frame();
        allocations += bench::heapAllocations() - before;
        ++frames;
        if (level.car->transform().position().z > kRoadEnd - 10) {
            state.PauseTiming();
            level.restart();
            level.engine.runFrames(60);
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameWithStaticScenery)->Arg(0)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
