// Physics benchmarks: one physics step of a level-sized world (a driving car, 300 static
// boxes, 20 trigger zones on its way), and ten seconds of driving at 60 frames a second.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/vehicle/car_controller.h"
#include "engine/vehicle/vehicle_module.h"

namespace {

using namespace engine;

constexpr int kBoxes = 300;
constexpr int kZones = 20;
constexpr float kRoadEnd = 200;
const glm::vec3 kStart{0, 0.6f, 0};

void addBox(Object& o, glm::vec3 size, bool trigger = false) {
    auto& b = o.addComponent<BoxCollider>();
    b.size = size;
    b.isTrigger = trigger;
}

Object& place(Engine& engine, const std::string& name, glm::vec3 at, Object* parent = nullptr) {
    Object& o = parent ? parent->addChild(name) : engine.scene().createObject(name);
    o.transform().setLocalPosition(at);
    return o;
}

CarController& buildCar(Engine& engine) {
    Object& car = place(engine, "Car", kStart);
    car.setTag("Car");
    auto& rb = car.addComponent<Rigidbody>();
    rb.mass = 1200;
    rb.centerOfMass = {0, -0.2f, 0};
    addBox(car, {1.8f, 0.8f, 4.2f});
    addBox(place(engine, "Front", {0, 0.3f, 2.05f}, &car), {1.2f, 0.4f, 0.2f}, true);
    addBox(place(engine, "Rear", {0, 0.3f, -2.05f}, &car), {1.2f, 0.4f, 0.2f}, true);
    for (float x : {-0.8f, 0.8f})
        for (float z : {-1.35f, 1.35f}) place(engine, "Wheel", {x, 0, z}, &car).addComponent<WheelCollider>();
    return car.addComponent<CarController>();
}

// A straight road with boxes in rows on both sides and zones across it.
struct Level {
    Level() {
        registerPhysicsTypes();
        registerVehicleTypes();
        installVehicle(engine);
        addBox(place(engine, "Ground", {0, -0.5f, kRoadEnd / 2}), {60, 1, kRoadEnd + 40});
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

}  // namespace

BENCHMARK_MAIN();
