/*
 * Checks how a Rigidbody and its object's transform follow each other when gravity, a written
 * velocity, an acceleration or a move by code acts on them, and how child colliders and bad data
 * are handled. Expected positions are worked out from speed and time, with tolerances for whole
 * physics steps and for settling contacts. Steps last 0.02 s and ordinary frames 1/60 s, so a
 * frame need not contain a step.
 */
#include "engine/physics/wheel_collider.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, DynamicBoxFallsAndRestsOnTheGround) {
    ground();
    Object& crate = object("Crate", {0, 3, 0});
    box(crate, {1, 1, 1});
    auto& rb = crate.addComponent<Rigidbody>();
    // Half a second of free fall is about 1.2 m and 4.9 m/s, so the crate is still in the air for
    // the two checks below.
    seconds(0.5f);
    EXPECT_LT(crate.transform().position().y, 3.0f);
    EXPECT_LT(rb.velocity.y, -1.0f);
    seconds(3);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(glm::length(rb.velocity), 0, 0.05f);
}

TEST_F(PhysicsTest, AccelerationIsIndependentOfMassAndAppliedAtTheNextStep) {
    for (float mass : {1.0f, 250.0f}) {
        Object& o = object("Floating", {0, 10, 0});
        box(o, {1, 1, 1});
        auto& rb = o.addComponent<Rigidbody>();
        rb.mass = mass;
        rb.useGravity = false;
        engine.frame();
        rb.addAcceleration({0, 0, 50});
        EXPECT_EQ(rb.velocity.z, 0) << "nothing happens before the step";
        engine.runFrames(3);   // 0.05 s: two steps of 0.02 s; only the first applies it
        // One step gives 50 * 0.02 = 1 m/s; applied in both steps it would be 2, and divided by
        // mass it would differ between the two passes.
        EXPECT_NEAR(rb.velocity.z, 50 * 0.02f, 1e-3f) << "mass " << mass;
        o.destroy();
        // Lets the destroyed box go before the next pass puts another in the same place.
        engine.frame();
    }
}

TEST_F(PhysicsTest, WrittenVelocityIsTakenUp) {
    Object& o = object("Puck", {0, 5, 0});
    box(o, {1, 1, 1});
    auto& rb = o.addComponent<Rigidbody>();
    rb.useGravity = false;
    engine.frame();
    rb.velocity = {2, 0, 0};
    seconds(1);
    EXPECT_NEAR(o.transform().position().x, 2, 0.05f);
}

TEST_F(PhysicsTest, KinematicPlatformMovedByCodeCarriesWhatStandsOnIt) {
    ground();
    Object& lift = object("Lift", {0, 0.25f, 0});
    box(lift, {4, 0.5f, 4});
    lift.addComponent<Rigidbody>().isKinematic = true;
    Object& crate = object("Crate", {0, 1.0f, 0});
    box(crate, {1, 1, 1});
    crate.addComponent<Rigidbody>();
    seconds(1);
    // Measured after settling, so the small offset of a resting contact does not count against the
    // ride.
    float resting = crate.transform().position().y;
    EXPECT_NEAR(resting, 1.0f, 0.03f);
    for (int i = 0; i < 120; ++i) {   // up 2 m in 2 s, as an animation would move it
        lift.transform().translate({0, 1.0f / 60, 0});
        engine.frame();
    }
    EXPECT_NEAR(lift.transform().position().y, 2.25f, 1e-3f);
    EXPECT_NEAR(crate.transform().position().y, resting + 2, 0.1f);
}

TEST_F(PhysicsTest, ObjectMovedByCodeTakesItsBodyAlong) {
    Object& o = object("Crate", {0, 5, 0});
    box(o, {1, 1, 1});
    auto& rb = o.addComponent<Rigidbody>();
    rb.useGravity = false;
    rb.velocity = {1, 0, 0};
    engine.frame();
    o.transform().setPosition({10, 5, 10});
    engine.frame();
    // Nothing moves the crate along z, so it must stand where it was put; x also gains from the
    // velocity of 1 m/s.
    EXPECT_NEAR(o.transform().position().z, 10, 1e-4f);
    EXPECT_GT(o.transform().position().x, 10) << "it keeps its velocity";
    physics().place(o, {0, 5, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(rb.velocity, glm::vec3(0)) << "place stops it";
    // A second without drift shows that the body itself has stopped, not just the velocity field.
    seconds(1);
    EXPECT_NEAR(glm::length(o.transform().position() - glm::vec3(0, 5, 0)), 0, 1e-4f);
}

TEST_F(PhysicsTest, ChildCollidersMoveWithTheirBody) {
    ground();
    Object& car = object("Car", {0, 0.5f, 0}, "Car");
    box(car, {2, 1, 4});
    auto& rb = car.addComponent<Rigidbody>();
    rb.useGravity = false;
    Object& nose = object("Front", {0, 0, 2}, "Car Front Collider", &car);
    box(nose, {1, 0.5f, 0.2f}, true);
    Object& wall = object("Wall", {0, 0.5f, 8});
    box(wall, {4, 1, 1}, true);
    listen(wall);
    engine.frame();
    rb.velocity = {0, 0, 4};
    // The nose's front is at z 2.1, the car's at 2 and the wall's face at 7.5, so at 4 m/s they
    // arrive after 1.35 s and 1.375 s. The nose leads by 0.1 m, more than the 0.08 m covered in
    // one step, which keeps the two entries in order.
    seconds(1.5f);
    std::vector<std::string> expected{"Wall enter Car Front Collider", "Wall enter Car"};
    ASSERT_EQ(lines, expected) << "the nose comes first and keeps its own tag";
    EXPECT_NEAR(nose.transform().position().z - car.transform().position().z, 2, 1e-4f);
}

TEST_F(PhysicsTest, BadShapeDataDoesNotBreakTheWorld) {
    ground();
    Object& flat = object("Flat", {0, 2, 0});
    box(flat, {0, -1, 0});   // no volume, negative size: a tiny box
    flat.addComponent<Rigidbody>();
    auto& ball = object("Ball", {2, 2, 0}).addComponent<SphereCollider>();
    ball.setRadius(-3);
    ball.object().addComponent<Rigidbody>().mass = -5;
    seconds(2);
    // Where the bodies end up is left open; only NaN or infinite positions fail.
    EXPECT_TRUE(std::isfinite(flat.transform().position().y));
    EXPECT_TRUE(std::isfinite(ball.transform().position().y));
}

TEST_F(PhysicsTest, AWheelWithoutABodyIsReportedOnce) {
    object("Loose", {}).addComponent<WheelCollider>();
    engine.frame(0.02f);
    object("Other", {});   // a structure change: the world is matched again
    engine.frame(0.02f);
    const auto& log = engine.log().lines();
    // The world has been matched twice by now, so a report made at each matching would count 2.
    EXPECT_EQ(std::count(log.begin(), log.end(), "WheelCollider on 'Loose' has no Rigidbody above it; it does nothing"), 1);
}

}  // namespace
}  // namespace physics_test
