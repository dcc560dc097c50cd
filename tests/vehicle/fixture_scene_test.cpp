/*
 * Loads the driving scene from its JSON file into a real engine and plays one drive through it:
 * full gas, then full brake, both fed in as an input override. ContactNotes components on the zone
 * and the cone append their contacts to one shared list of lines, which the test reads once the
 * frames are done. The car and the two cameras are checked in the same end state.
 */
#include "car_fixture.h"
#include "engine/core/scene_loader.h"

namespace vehicle_test {
namespace {

// The driving fixture as a scene file: ground, walls, a car, a zone, a cone, two cameras.
class DrivingSceneTest : public ::testing::Test {
protected:
    DrivingSceneTest() {
        registerPhysicsTypes();
        registerVehicleTypes();
        registry().add<ContactNotes>();
        installVehicle(engine);
        std::vector<std::string> errors;
        auto scene = SceneLoader(engine, CURBSIDE_TEST_DIR).loadFile(CURBSIDE_TEST_DIR "/fixtures/driving.json", errors);
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        if (scene) engine.openScene(std::move(scene));
    }
    Object& at(const char* path) { return *engine.find(path); }
    ContactNotes& notes(const char* path) {
        auto& n = at(path).addComponent<ContactNotes>();
        n.lines = &lines;
        return n;
    }
    Engine engine;
    std::vector<std::string> lines;
};

TEST_F(DrivingSceneTest, DrivesThroughTheZoneIntoTheConeAndStopsBeforeTheWall) {
    ASSERT_NE(engine.find("Car 1"), nullptr);
    notes("Zone");
    notes("Cone");
    engine.input().setDriveOverride(DriveAxes{1, 0, 0});
    engine.runFrames(4 * 60);
    engine.input().setDriveOverride(DriveAxes{0, 1, 0});
    engine.runFrames(4 * 60);
    auto& car = *at("Car 1").getComponent<CarController>();
    EXPECT_LT(car.speed, 0.1f);
    EXPECT_GT(at("Car 1").transform().position().z, 36);
    EXPECT_LT(at("Car 1").transform().position().z, 57) << "stopped before the north wall";
    // Compares whole lines, so "Zone enter Car" does not also match "Zone enter Car Front
    // Collider"; a line holds the noting object's name, the event and the other side's tag.
    auto count = [&](const std::string& line) { return std::count(lines.begin(), lines.end(), line); };
    for (const char* end : {"Car Front Collider", "Car", "Car Rear Collider"}) {
        EXPECT_EQ(count(std::string("Zone enter ") + end), 1) << end;
        EXPECT_EQ(count(std::string("Zone exit ") + end), 1) << end;
    }
    EXPECT_EQ(count("Cone hit Car"), 1);
    EXPECT_EQ(count("Cone enter Car Front Collider"), 1) << "the nose trigger passes through the cone";
    auto& camera = at("Car Camera").transform();
    EXPECT_LT(camera.position().z, at("Car 1").transform().position().z) << "the chase camera follows behind";
    EXPECT_NEAR(glm::distance(at("Orbit Camera").transform().position(), at("Zone").transform().position()), 12, 1e-3f);
}

}  // namespace
}  // namespace vehicle_test
