// The lamps of the real vehicles: brake lights while braking, reverse lights in reverse,
// headlights (and their beams) while the night setting shows the vehicle's Headlights.
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/vehicle/car_controller.h"
#include "game/level_objects/vehicle_lights.h"
#include "test_pad.h"
#include "vehicle_table.h"

namespace {

// True when the list has lamps and each one resolves to a renderer with an unlit material. An
// empty list does not count as glowing.
bool glowing(const std::vector<engine::ComponentRef<engine::MeshRenderer>>& lamps) {
    bool all = !lamps.empty();
    for (const auto& lamp : lamps) all = all && lamp.get() && lamp->material.unlit();
    return all;
}

// Not the opposite of glowing: a pair with one lamp lit is neither, and a lamp that fails to
// resolve makes both false. An empty list does count as dark.
bool dark(const std::vector<engine::ComponentRef<engine::MeshRenderer>>& lamps) {
    bool none = true;
    for (const auto& lamp : lamps) none = none && lamp.get() && !lamp->material.unlit();
    return none;
}

struct Lit {
    bool brake, reverse;
};

TEST(VehicleLights, BrakeAndReverseLightsFollowTheDriving) {
    struct Case {
        const char* what;
        float gas, brake;
        int gear;
        Lit expected;
    };
    // The car starts at rest, so "braking" holds the pedal on a standing car: the lamps have to
    // follow the pedal, not a loss of speed.
    const Case cases[] = {
        {"rolling forward", 0.5f, 0, 0, {false, false}},
        {"braking", 0, 1, 0, {true, false}},
        {"backing up", 0.5f, 0, 1, {false, true}},
        {"braking in reverse", 0, 1, 1, {true, true}},
        {"standing in drive", 0, 0, 0, {false, false}},
    };
    for (const Case& c : cases) {
        // A new pad for each case, so no speed, gear or lamp state carries over from the one
        // before.
        auto e = playable::openPad("prefabs/vehicles/sedan.json");
        ASSERT_TRUE(e);
        engine::Object* car = e->find("Car");
        auto* lights = car->getComponent<game::VehicleLights>();
        car->getComponent<engine::CarController>()->setDirection(c.gear);
        e->input().setDriveOverride(engine::DriveAxes{c.gas, c.brake, 0});
        e->runFrames(20);
        EXPECT_EQ(glowing(lights->brakeLights), c.expected.brake) << c.what;
        // Checked as well as glowing, so that a half-lit pair fails whichever way the case
        // expects.
        EXPECT_EQ(dark(lights->brakeLights), !c.expected.brake) << c.what;
        EXPECT_EQ(glowing(lights->reverseLights), c.expected.reverse) << c.what;
        EXPECT_TRUE(dark(lights->headLights)) << c.what;
    }
}

TEST(VehicleLights, TheHeadlightsObjectSwitchesHeadlightsAndBeams) {
    auto e = playable::openPad("prefabs/vehicles/small_car.json");
    ASSERT_TRUE(e);
    engine::Object* car = e->find("Car");
    auto* lights = car->getComponent<game::VehicleLights>();
    // A copy taken before the lamps are switched, to compare with once they are off again.
    engine::Material built = lights->headLights.front()->material;
    e->find("Car/Headlights")->setActive(true);
    // The lamps are read after a frame has run, giving them the chance to follow the object's new
    // state.
    e->frame();
    EXPECT_TRUE(glowing(lights->headLights));
    EXPECT_TRUE(e->find("Car/Model/Headlight Beams")->activeSelf());
    e->find("Car/Headlights")->setActive(false);
    e->frame();
    EXPECT_TRUE(dark(lights->headLights));
    // Switching off has to bring back the whole material, not just clear its unlit flag.
    EXPECT_EQ(lights->headLights.front()->material, built);
    EXPECT_FALSE(e->find("Car/Model/Headlight Beams")->activeSelf());
}

// Every vehicle of the level scene has every lamp wired to a renderer of its own model.
TEST(VehicleLights, EveryVehicleHasItsLampsWired) {
    for (const auto& v : playable::vehicleTable()) {
        auto e = playable::openPad(v.prefab);
        ASSERT_TRUE(e) << v.prefab;
        auto* lights = e->find("Car")->getComponent<game::VehicleLights>();
        ASSERT_TRUE(lights) << v.prefab;
        for (const auto* list : {&lights->brakeLights, &lights->reverseLights, &lights->headLights}) {
            // The count matters because dark passes on an empty list. With two entries present,
            // dark also proves that both resolve to a renderer.
            EXPECT_EQ(list->size(), 2u) << v.prefab;
            EXPECT_TRUE(dark(*list)) << v.prefab;
        }
        EXPECT_TRUE(lights->headlightBeams.get()) << v.prefab;
        EXPECT_TRUE(e->find("Car/Headlights")) << v.prefab;
    }
}

}  // namespace
