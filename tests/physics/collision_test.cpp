/*
 * Drives a moving body into static boxes and checks who is told, how often, and what the Collision
 * holds on each side. Both tests switch gravity off and run a frame before they write the
 * velocity.
 */
#include "physics_fixture.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, ACollisionBeginsOncePerContactStartOnBothSides) {
    ground();
    Object& cone = object("Cone", {0, 0.5f, 3}, "Hurdle");
    box(cone, {0.5f, 1, 0.5f});
    auto& hurdle = listen(cone);
    Object& car = object("Car", {0, 0.6f, 0}, "Car");
    box(car, {1, 1, 1});
    auto& rb = car.addComponent<Rigidbody>();
    rb.useGravity = false;
    auto& vehicle = listen(car);
    engine.frame();
    rb.velocity = {0, 0, 3};
    seconds(2);   // drives into the cone (static) and stops against it
    std::vector<std::string> expected{"Car hit Hurdle", "Cone hit Car"};
    // Asserted, not expected, because the checks below read hits.front(), which must not be called
    // on an empty list.
    ASSERT_EQ(lines, expected);
    EXPECT_EQ(vehicle.hits.front().gameObject, &cone);
    EXPECT_EQ(vehicle.hits.front().collider, cone.getComponent<BoxCollider>());
    EXPECT_EQ(vehicle.hits.front().rigidbody, nullptr) << "static scenery has no body";
    EXPECT_EQ(hurdle.hits.front().rigidbody, &rb);
    EXPECT_LT(vehicle.hits.front().normal.z, -0.5f) << "from the cone back toward the car";

    lines.clear();
    rb.velocity = {0, 0, -3};
    // Backing off at 3 m/s for 0.5 s opens a gap of about 1.5 m, which the next second at the same
    // speed closes again.
    seconds(0.5f);
    rb.velocity = {0, 0, 3};
    seconds(1);
    EXPECT_EQ(lines, expected) << "a new contact after parting begins again";
}

TEST_F(PhysicsTest, ResolvingTheChildColliderOfACompound) {
    ground();
    Object& wall = object("Wall", {0, 1, 4}, "Wall");
    box(wall, {6, 2, 0.5f});
    Object& car = object("Car", {0, 1, 0}, "Car");
    box(car, {1, 0.5f, 1});
    auto& rb = car.addComponent<Rigidbody>();
    rb.useGravity = false;
    Object& bumper = object("Bumper", {0, 0, 1}, "Bumper", &car);
    box(bumper, {1, 0.5f, 0.5f});
    auto& log = listen(wall);
    engine.frame();
    rb.velocity = {0, 0, 3};
    // The bumper's front is at z 1.25 and the wall's face at 3.75: 2.5 m at 3 m/s takes about 0.83
    // s.
    seconds(1.5f);
    ASSERT_EQ(log.hits.size(), 1u);
    EXPECT_EQ(log.hits.front().collider, bumper.getComponent<BoxCollider>());
    EXPECT_EQ(log.hits.front().gameObject, &car) << "the object of the body that was hit";
}

}  // namespace
}  // namespace physics_test
