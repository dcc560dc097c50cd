// The parking bay with a real car: the physics decides when each end is in its zone.
#include "engine/physics/physics_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/vehicle/car_controller.h"
#include "game/level_objects/parking.h"
#include "game/play/game_manager.h"
#include "game/widgets/i_bar.h"
#include "level_fixture.h"

namespace level_test {
namespace {

constexpr int kFillFrames = 202;   // 101 waits of two 1/60 s frames each
constexpr float kCreepKmh = 8;

// Bay at z = 20 (front zone 22.0..22.8, rear 17.2..18.0); the car starts at the origin
// facing +Z with its end colliders 5.2 m apart, so driving in puts the nose in first.
class ParkingDriveTest : public LevelFixture {
protected:
    ParkingDriveTest() {
        loadLevel("level_objects_parking.json");
        engine.frame();
        car = find("Car 1").getComponent<CarController>();
        bay = find("Level 1/Bay").getComponent<game::Parking>();
        bar = find("HUD/Parking Bar").getComponent<game::iBar>();
        gameManager = find("GameManager").getComponent<game::GameManager>();
    }
    bool barShown() { return find("HUD/Parking Bar").activeSelf(); }
    float carZ() { return car->transform().position().z; }
    // One frame at a creeping speed: throttle below kCreepKmh, coasting above it.
    void creep() {
        drive(std::abs(car->speed) < kCreepKmh ? 1.0f : 0.0f);
        engine.frame();
    }
    // Creeps until `until` holds (false after maxFrames).
    template <class Until>
    bool creepUntil(Until until, int maxFrames = 1800) {
        for (int i = 0; i < maxFrames; ++i) {
            if (until()) return true;
            creep();
        }
        return until();
    }
    void stop() {
        drive(0, 1);
        engine.runFrames(90);
    }

    CarController* car = nullptr;
    game::Parking* bay = nullptr;
    game::iBar* bar = nullptr;
    game::GameManager* gameManager = nullptr;
};

TEST_F(ParkingDriveTest, NoseFirstThenTailDetectsAndCompletesAbout337SecondsLater) {
    ASSERT_TRUE(creepUntil([&] { return bay->frontTriger; }));
    EXPECT_FALSE(bay->rearTriger);
    EXPECT_FALSE(barShown());
    ASSERT_TRUE(creepUntil([&] { return bay->rearTriger; }));
    EXPECT_TRUE(bay->frontTriger);
    EXPECT_TRUE(barShown());
    EXPECT_EQ(bar->currentValue, 1);
    EXPECT_EQ(bay->parkingImage->color, glm::vec4(0, 1, 0, 1));
    drive(0, 1);
    engine.runFrames(kFillFrames - 1);
    EXPECT_FALSE(gameManager->levelComplete);
    engine.frame();
    EXPECT_TRUE(gameManager->levelComplete);
    EXPECT_FALSE(barShown());
}

TEST_F(ParkingDriveTest, BackedInIsNeverDetected) {
    PhysicsSystem* physics = engine.system<PhysicsSystem>();
    ASSERT_TRUE(physics);
    physics->place(car->object(), {0, 0.6f, 10}, quatFromEuler({0, 180, 0}));
    car->setDirection(1);
    bool seenRear = false;
    creepUntil([&] {
        seenRear = seenRear || bay->rearTriger;
        EXPECT_FALSE(barShown()) << carZ();
        return carZ() > 20;
    });
    stop();
    EXPECT_TRUE(seenRear);   // the tail did pass through the rear zone on its way
    EXPECT_FALSE(bay->frontTriger);
    EXPECT_FALSE(barShown());
    EXPECT_NE(bay->parkingImage->color, glm::vec4(0, 1, 0, 1));
}

TEST_F(ParkingDriveTest, BodyOverAZoneHoldsNoFlag) {
    creepUntil([&] { return carZ() > 21.2f; });   // nose past the bay, body over the front zone
    stop();
    EXPECT_FALSE(bay->frontTriger);
    EXPECT_FALSE(bay->rearTriger);
}

TEST_F(ParkingDriveTest, DrivingOutAfterDetectionStillCompletes) {
    ASSERT_TRUE(creepUntil([&] { return bay->rearTriger; }));
    int frames = 0;
    for (; carZ() <= 24 && frames < kFillFrames; ++frames) creep();
    EXPECT_FALSE(bay->frontTriger);
    EXPECT_FALSE(bay->rearTriger);
    ASSERT_LT(frames, kFillFrames);
    engine.runFrames(kFillFrames - frames);
    EXPECT_TRUE(gameManager->levelComplete);
    EXPECT_EQ(bay->parkingImage->color, glm::vec4(0, 1, 0, 1));
}

TEST_F(ParkingDriveTest, PauseHoldsTheFill) {
    ASSERT_TRUE(creepUntil([&] { return bay->rearTriger; }));
    drive(0, 1);
    engine.runFrames(60);
    float held = bar->currentValue;
    engine.time().setTimeScale(0);
    engine.runFrames(300);
    EXPECT_EQ(bar->currentValue, held);
    EXPECT_FALSE(gameManager->levelComplete);
    engine.time().setTimeScale(1);
    engine.runFrames(kFillFrames - 60);
    EXPECT_TRUE(gameManager->levelComplete);
}

}  // namespace
}  // namespace level_test
