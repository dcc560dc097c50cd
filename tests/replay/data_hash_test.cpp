// The data hash tells apart level and vehicle data that drive differently, and only those:
// how a car looks or sounds leaves it alone.
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/vehicle/car_controller.h"
#include "game/replay/data_hash.h"

namespace {

// Builds the same small car again and again, edits one copy in one way and compares its hash with
// that of an untouched car. The table in the test says for each edit whether the hash must move:
// torque, placement, names, tags, the active flag and colliders count, while paint, lamp and horn
// do not. One engine serves the whole test, so the cars pile up side by side in its scene.
class DataHashTest : public ::testing::Test {
protected:
    // A small car: a body with a controller, a wheel-like child with a collider, a renderer,
    // a lamp and a horn.
    engine::Object& buildCar() {
        engine::Object& car = engine.scene().createObject("Car");
        car.setTag("Player");
        car.addComponent<engine::CarController>();
        car.addComponent<engine::MeshRenderer>();
        car.addComponent<engine::AudioSource>();
        engine::Object& wheel = car.addChild("Wheel");
        // The case that moves the wheel shifts it from 1.3 to 1.31 along z, so a change here has
        // to be made there too.
        wheel.transform().setLocalPosition({0.8f, 0, 1.3f});
        wheel.addComponent<engine::BoxCollider>();
        wheel.addComponent<engine::Light>();
        return car;
    }

    engine::Engine engine;
};

TEST_F(DataHashTest, OnlyWhatDrivesChangesTheHash) {
    using Edit = std::function<void(engine::Object&)>;
    struct Case {
        const char* what;
        Edit edit;
        bool changes;
    };
    // The return type is spelt out because a plain lambda would deduce a value and try to copy the
    // object. The lookup is not checked, so it relies on the child's name in buildCar.
    auto wheel = [](engine::Object& car) -> engine::Object& { return *car.findChild("Wheel"); };
    const Case kCases[] = {
        {"nothing", [](engine::Object&) {}, false},
        {"more engine torque", [](engine::Object& c) { c.getComponent<engine::CarController>()->engineTorque += 1; }, true},
        {"a wheel moved", [&](engine::Object& c) { wheel(c).transform().setLocalPosition({0.8f, 0, 1.31f}); }, true},
        {"a wheel renamed", [&](engine::Object& c) { wheel(c).setName("Front Wheel"); }, true},
        {"a wheel switched off", [&](engine::Object& c) { wheel(c).setActive(false); }, true},
        {"a bigger collider", [&](engine::Object& c) {
             auto* box = wheel(c).getComponent<engine::BoxCollider>();
             box->setSize(box->size() + glm::vec3(0.1f, 0, 0));
         }, true},
        {"another tag", [](engine::Object& c) { c.setTag("Car"); }, true},
        {"a collider more", [](engine::Object& c) { c.addComponent<engine::BoxCollider>(); }, true},
        {"repainted", [](engine::Object& c) { c.getComponent<engine::MeshRenderer>()->material.color = {1, 0, 0, 1}; }, false},
        {"a brighter lamp", [&](engine::Object& c) { wheel(c).getComponent<engine::Light>()->intensity *= 2; }, false},
        {"a quieter horn", [](engine::Object& c) { c.getComponent<engine::AudioSource>()->volume = 0.1f; }, false},
    };
    // The "nothing" case compares this with a second car built the same way, so the hash may not
    // depend on which copy it is given.
    std::uint64_t plain = game::dataHash(buildCar());
    for (const Case& c : kCases) {
        // A fresh car for each row keeps one edit from showing up in the next.
        engine::Object& car = buildCar();
        c.edit(car);
        EXPECT_EQ(game::dataHash(car) != plain, c.changes) << c.what;
    }
}

}  // namespace
