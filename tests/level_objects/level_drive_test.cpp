// Level objects in fixture levels with a real car: every contact here comes from the physics.
#include "engine/anim/animation.h"
#include "engine/physics/physics_system.h"
#include "engine/vehicle/car_camera.h"
#include "engine/vehicle/car_controller.h"
#include "game/garage/game_economy.h"
#include "game/level_objects/barrier.h"
#include "game/level_objects/hurdle.h"
#include "game/level_objects/vertical_lift.h"
#include "game/play/game_manager.h"
#include "game/play/level_manager.h"
#include "level_fixture.h"

namespace level_test {
namespace {

// Each test must call open first: the car and the game manager are null until the level is loaded.
class LevelDriveTest : public LevelFixture {
protected:
    void open(const std::string& fixture) {
        loadLevel(fixture);
        engine.frame();
        car = find("Car 1").getComponent<CarController>();
        gameManager = find("GameManager").getComponent<game::GameManager>();
    }
    // Teleports the car (stopped) and lets the physics see it there.
    void place(Object& o, glm::vec3 at, float headingDegrees = 0) {
        // Moved through the physics system, not by writing the transform, so that the body and its
        // colliders go along.
        engine.system<PhysicsSystem>()->place(o, at, quatFromEuler({0, headingDegrees, 0}));
        // Three frames, 0.05 s, after which the tests expect trigger reactions to have happened.
        engine.runFrames(3);
    }
    void place(glm::vec3 at, float headingDegrees = 0) { place(car->object(), at, headingDegrees); }
    glm::vec3 carAt() const { return car->transform().position(); }
    // Drives with the throttle held until `until` holds or `maxFrames` have run.
    template <class Until>
    bool driveUntil(Until until, int maxFrames = 900) {
        // The input stays held until it is set again, so one call covers the whole loop. The
        // default limit of 900 frames is 15 s.
        drive(1);
        for (int i = 0; i < maxFrames && !until(); ++i) engine.frame();
        // Lets go of the throttle and leaves the brake held for whatever frames the test runs
        // next.
        drive(0, 1);
        // The condition is asked once more after the loop, so it must bear being called twice
        // without a frame between.
        return until();
    }
    int health() { return gameManager->levelManager->playerCurrentHealth; }

    CarController* car = nullptr;
    game::GameManager* gameManager = nullptr;
};

TEST_F(LevelDriveTest, PickUpsVanishUnderTheCarAndOnlyTheCoinPays) {
    open("level_objects_hazards.json");
    auto* economy = find("Economy").getComponent<game::GameEconomy>();
    place({12, 0.6f, 0});
    EXPECT_FALSE(find("Level 1/Coin").activeSelf());
    EXPECT_EQ(economy->TempPoints, 1);
    // Fuel and repair lie along the same line; the points must stay at the 1 the coin paid.
    place({18, 0.6f, 0});
    place({24, 0.6f, 0});
    EXPECT_FALSE(find("Level 1/Fuel").activeSelf());
    EXPECT_FALSE(find("Level 1/Repair").activeSelf());
    EXPECT_EQ(economy->TempPoints, 1);
}

TEST_F(LevelDriveTest, HideAndDestroyVolumesAnswerToTheCar) {
    open("level_objects_hazards.json");
    place({30, 0.6f, 0});
    place({36, 0.6f, 0});
    // A hidden object can still be found by its path, a destroyed one can't; that is how the two
    // volumes are told apart.
    ASSERT_TRUE(engine.find("Level 1/Sign"));
    EXPECT_FALSE(find("Level 1/Sign").activeSelf());
    EXPECT_FALSE(engine.find("Level 1/Crate"));
}

TEST_F(LevelDriveTest, DrivingIntoAConeCostsHealthOnceAndStartsItsBlink) {
    open("level_objects_hazards.json");
    int before = health();
    auto* cone = find("Level 1/Cone 1").getComponent<game::Hurdle>();
    // Heading 0 faces +Z, so holding the throttle takes the car straight at the cone.
    place({0, 0.6f, 6});
    ASSERT_TRUE(driveUntil([&] { return health() < before; }));
    EXPECT_EQ(health(), before - 1);
    EXPECT_TRUE(cone->isInvoking("Blink"));
    // 60 frames are one second, well inside the three-second re-arm.
    engine.runFrames(60);   // pushing on into it within the 3 s is free
    EXPECT_EQ(health(), before - 1);
}

TEST_F(LevelDriveTest, CrossingTheFinishLineHidesTheCarAndCompletesTheLevel) {
    open("level_objects_hazards.json");
    place({0, 0.6f, 34});
    ASSERT_TRUE(driveUntil([&] { return gameManager->levelComplete; }));
    EXPECT_FALSE(car->object().activeSelf());
}

TEST_F(LevelDriveTest, BarrierOpensOnceForTheBodyAndClosesOnceBehindIt) {
    open("level_objects_hazards.json");
    auto* barrier = find("Level 1/Barrier").getComponent<game::Barrier>();
    place({0, 0.6f, -24});
    int opened = 0, closed = 0;
    // Read after placing the car, so the count starts from the barrier's state at that moment.
    bool was = barrier->isOpen;
    driveUntil([&] {
        // Runs before each frame and compares with the last state seen, so a barrier that
        // flickered as different parts of the car passed would count more than once.
        if (barrier->isOpen != was) (barrier->isOpen ? opened : closed) += 1;
        was = barrier->isOpen;
        // Ends the drive 20 units on from the start at -24, with the barrier behind the car. If
        // the car never gets there, the frame limit ends it and the counts below decide.
        return carAt().z > -4;
    });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(barrier->isOpen);
}

TEST_F(LevelDriveTest, LiftCarriesTheCarUpAfterThePress) {
    open("level_objects_platforms.json");
    Object& lift = find("Level 1/Lift/Platform");
    auto& up = *find("Level 1/Lift/Lift Buttons/Up").getComponent<Button>();
    place({20, 0.9f, 0});
    // Standing on the lowered platform offers just the way up.
    EXPECT_TRUE(up.object().activeSelf());
    EXPECT_FALSE(find("Level 1/Lift/Lift Buttons/Down").activeSelf());
    up.press();
    // The press changes the target position at once, before a frame has run; the platform itself
    // follows over the next seconds.
    EXPECT_EQ(lift.getComponent<game::VerticalLift>()->liftPosition, game::VerticalLift::LiftPosition::Up);
    seconds(4.5f);
    EXPECT_NEAR(lift.transform().position().y, 4.1f, 1e-3f);
    // Above the platform's height, so the car was carried and not left below; the x check shows it
    // didn't slide off.
    EXPECT_GT(carAt().y, 4.1f);
    EXPECT_NEAR(carAt().x, 20, 0.5f);
}

TEST_F(LevelDriveTest, ElevatorRisesWithTheCarOnIt) {
    open("level_objects_platforms.json");
    place({-20, 0.9f, 0});
    // No button here: the car's presence is enough to start the ride, and 330 frames cover it.
    seconds(5.5f);
    EXPECT_NEAR(find("Level 1/Elivator/Platform").transform().position().y, 6.1f, 1e-3f);
    EXPECT_GT(carAt().y, 6.1f);
}

TEST_F(LevelDriveTest, TurntableTurnsTheCarAroundAndGivesItBack) {
    open("level_objects_platforms.json");
    place({0, 0.9f, 25});
    // The controller is off during the turn, and the car hangs under the turntable so that it
    // turns along with it.
    EXPECT_FALSE(car->enabled());
    EXPECT_EQ(car->object().parent(), &find("Level 1/Turntable"));
    seconds(4.2f);   // "Disc Rotation" ends with its Stop event
    EXPECT_TRUE(car->enabled());
    // The car came in facing +Z, a forward z of 1. Below -0.95 means a half turn to within about
    // 18 degrees.
    EXPECT_LT(car->transform().forward().z, -0.95f);
    // Control comes back, but the parent stays the turntable.
    EXPECT_EQ(car->object().parent(), &find("Level 1/Turntable"));
}

TEST_F(LevelDriveTest, TakeOverAndHandBackOfTheForklift) {
    open("level_objects_switching.json");
    auto* forklift = find("Level 1/Forklift").getComponent<CarController>();
    auto& switchButton = *find("HUD/Switch").getComponent<Button>();
    auto* camera = find("Cameras/Car Camera").getComponent<CarCamera>();
    EXPECT_FALSE(forklift->canControl);
    // Bringing the car to this spot makes the switch button appear; the press then moves control,
    // camera target and fork controls together.
    place({-4, 0.6f, 20});
    EXPECT_TRUE(switchButton.object().activeSelf());
    switchButton.press();
    EXPECT_FALSE(car->canControl);
    EXPECT_TRUE(forklift->canControl);
    EXPECT_EQ(camera->target.get(), forklift);
    EXPECT_TRUE(find("Level 1/Forklift/Fork Controls").activeSelf());
    // The way back needs the forklift at a spot of its own, on the other side at x 4. The same
    // button then undoes each of the changes, and one vehicle at a time has control.
    place(forklift->object(), {4, 0.6f, 20});
    EXPECT_TRUE(switchButton.object().activeSelf());
    switchButton.press();
    EXPECT_TRUE(car->canControl);
    EXPECT_FALSE(forklift->canControl);
    EXPECT_EQ(camera->target.get(), car);
    EXPECT_FALSE(find("Level 1/Forklift/Fork Controls").activeSelf());
}

}  // namespace
}  // namespace level_test
