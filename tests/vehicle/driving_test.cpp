/*
 * Runs the fixture car through whole manoeuvres and checks its position, speed and heading against
 * tolerances. Input comes from drive(), which holds until it is called again, and seconds() lets
 * the physics act on it. The tests first let the car settle on its wheels, since it starts
 * slightly above the ground. Where a test repeats a manoeuvre, it puts the car back at the start
 * and clears the input first.
 */
#include "car_fixture.h"

namespace vehicle_test {
namespace {

TEST_F(CarTest, SettlesOnItsWheelsAndStaysPut) {
    seconds(3);
    glm::vec3 rest = where();
    EXPECT_NEAR(rest.x, 0, 0.01f);
    EXPECT_NEAR(rest.z, 0, 0.01f);
    for (auto* w : car->object().getComponentsInChildren<WheelCollider>()) EXPECT_TRUE(w->isGrounded);
    // A body put to sleep could stop reacting to its wheels; the car must also not creep while it
    // stays awake.
    seconds(10);   // long past the time a Bullet body would fall asleep
    EXPECT_NEAR(glm::length(where() - rest), 0, 0.005f);
}

TEST_F(CarTest, FullGasReachesAndHoldsTopSpeedThenFullBrakeStops) {
    seconds(1);
    drive(1);
    seconds(2);
    EXPECT_GT(car->forwardSpeed(), 5) << "accelerates forward (+Z)";
    seconds(18);
    EXPECT_NEAR(car->speed, car->topSpeed, 2.5f);
    seconds(5);
    EXPECT_NEAR(car->speed, car->topSpeed, 2.5f) << "and holds it";
    EXPECT_NEAR(where().x, 0, 0.5f) << "straight ahead";
    drive(0, 1);
    seconds(4);
    EXPECT_LT(car->speed, 0.1f);
    float stopped = where().z;
    // The brake is still held, so the stopped car must neither creep nor start to reverse.
    seconds(2);
    EXPECT_NEAR(where().z, stopped, 0.01f);
}

TEST_F(CarTest, ReverseGearDrivesBackwardAtItsOwnTopSpeed) {
    seconds(1);
    // Direction 1 is reverse: the same positive gas now drives towards -Z.
    car->setDirection(1);
    drive(1);
    seconds(10);
    EXPECT_LT(where().z, -10);
    EXPECT_LT(car->forwardSpeed(), 0);
    // speed has no sign, unlike forwardSpeed(), which is negative here.
    EXPECT_NEAR(car->speed, car->reverseTopSpeed, 2.0f);
    car->setDirection(7);
    EXPECT_EQ(car->direction, 1) << "no such gear";
}

TEST_F(CarTest, WithoutControlItIgnoresInputAndRollsToAStop) {
    seconds(1);
    car->canControl = false;
    drive(1);
    seconds(2);
    EXPECT_LT(car->speed, 0.05f);
    // The full gas set earlier is still in force, so the car pulls away without another drive()
    // call.
    car->canControl = true;
    seconds(4);
    float fast = car->speed;
    ASSERT_GT(fast, 40);
    car->canControl = false;
    seconds(1);
    EXPECT_GT(car->speed, fast - 10) << "it coasts, it does not brake hard";
    // The override still asks for full gas; without control the car's own input has to read 0.
    EXPECT_EQ(car->gasInput, 0);
    seconds(60);
    EXPECT_LT(car->speed, 0.05f);
}

TEST_F(CarTest, DisabledItDoesNotDriveAndFollowsItsTransform) {
    seconds(1);
    car->setEnabled(false);
    drive(1);
    seconds(2);
    // Height is left out.
    EXPECT_LT(glm::length(glm::vec2(where().x, where().z)), 0.01f);
    auto& rb = *car->object().getComponent<Rigidbody>();
    EXPECT_TRUE(rb.isKinematic);
    // A turntable: the car is parented to a disc that turns a quarter.
    Object& disc = engine.scene().createObject("Disc");
    car->object().setParent(&disc, true);
    for (int i = 0; i < 90; ++i) {
        // One degree about the vertical axis in each of 90 frames turns the car from +Z to +X.
        disc.transform().rotate({0, 1, 0});
        engine.frame();
    }
    EXPECT_NEAR(car->transform().forward().x, 1, 0.01f);
    // Clears the full gas from above; otherwise the car would drive off as soon as it is enabled.
    drive(0);
    car->setEnabled(true);
    EXPECT_FALSE(rb.isKinematic);
    seconds(2);
    EXPECT_NEAR(car->transform().forward().x, 1, 0.01f) << "it stands where the disc left it";
}

TEST_F(CarTest, ALiftMovedByAnAnimationCarriesTheCar) {
    Object& lift = engine.scene().createObject("Lift");
    // Half a metre thick and centred at 0.25, the lift stands on the ground with its top at 0.5.
    // Placing the car at 1.1 gives it the same 0.6 of height as at the start.
    lift.transform().setLocalPosition({0, 0.25f, 20});
    addBox(lift, {4, 0.5f, 7});
    // Kinematic, so it goes where its transform is moved and the car's weight does not push it
    // down.
    lift.addComponent<Rigidbody>().isKinematic = true;
    engine.system<PhysicsSystem>()->place(car->object(), {0, 1.1f, 20}, glm::quat(1, 0, 0, 0));
    seconds(2);
    float standing = where().y;
    for (int i = 0; i < 180; ++i) {   // 3 m up in 3 s
        lift.transform().translate({0, 1.0f / 60, 0});
        engine.frame();
    }
    seconds(1);
    EXPECT_NEAR(where().y, standing + 3, 0.05f);
    EXPECT_NEAR(where().z, 20, 0.05f) << "it stays put on the platform";
    for (auto* w : car->object().getComponentsInChildren<WheelCollider>()) EXPECT_TRUE(w->isGrounded);
}

// After a slow motion the game keeps the short physics step; the car must drive the same.
TEST_F(CarTest, DrivesAlikeAtTheSlowMotionStepLength) {
    // Repeats one start, sprint and stop from the same place with the given physics step, and
    // returns the z the car ends at.
    auto run = [&](float step) {
        engine.time().setFixedDeltaTime(step);
        engine.system<PhysicsSystem>()->place(car->object(), {0, 0.6f, 0}, glm::quat(1, 0, 0, 0));
        // Lets go of the full brake that the previous run ended with.
        drive(0);
        seconds(1);
        drive(1);
        seconds(3);
        drive(0, 1);
        seconds(3);
        return where().z;
    };
    float normal = run(0.02f);
    // Twenty times as many steps for the same driving time; the result may differ by 5 percent.
    float fine = run(0.001f);
    EXPECT_GT(normal, 10);
    EXPECT_NEAR(fine, normal, 0.05f * normal);
}

TEST_F(CarTest, SteeringRightTurnsRight) {
    seconds(1);
    drive(0.5f, 0, 1);
    seconds(3);
    // The car starts facing +Z, so its right is +X.
    EXPECT_GT(where().x, 1);
    EXPECT_GT(car->transform().forward().x, 0.2f);
    EXPECT_NEAR(car->transform().up().y, 1, 0.05f) << "upright";
}

// Creep at parking speed, then stop: by releasing the gas, or with the brake.
TEST_F(CarTest, ParkingStopsWithinCentimetres) {
    struct Case {
        float brake;
        float within;
    };
    // With the brake the car has 5 cm to stop from a speed of 3; with the gas merely released it
    // has 10.
    for (auto [brake, within] : {Case{1, 0.05f}, Case{0, 0.1f}}) {
        engine.system<PhysicsSystem>()->place(car->object(), {0, 0.6f, 0}, glm::quat(1, 0, 0, 0));
        drive(0);
        seconds(1);
        drive(0.2f);
        while (car->speed < 3) engine.frame();
        float at = where().z;
        drive(0, brake);
        seconds(2);
        EXPECT_LT(car->speed, 0.05f);
        EXPECT_LT(where().z - at, within) << "brake " << brake;
        // It must still roll a little forward, not be thrown back.
        EXPECT_GT(where().z - at, 0) << "brake " << brake;
    }
}

}  // namespace
}  // namespace vehicle_test
