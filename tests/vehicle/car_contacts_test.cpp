/*
 * Drives the fixture car through a trigger zone and into a loose box, and counts the contact
 * notifications as lines of text. ContactNotes components are attached before any frame runs, so
 * the first contact is not missed. Both tests let the car settle for a second before giving gas.
 */
#include "car_fixture.h"

namespace vehicle_test {
namespace {

// A bay zone across the road 15 m ahead; the car drives straight through it.
TEST_F(CarTest, DrivingThroughAZoneGivesEachColliderOneEnterAndOneExit) {
    Object& zone = engine.scene().createObject("Zone");
    zone.setTag("Bay");
    zone.transform().setLocalPosition({0, 0.5f, 15});
    addBox(zone, {6, 1, 1}, {}, true);
    notes(zone);
    notes(*car->object().findChild("Front"));
    seconds(1);
    drive(1);
    seconds(4);
    drive(0, 1);
    seconds(3);
    // Stops the test here if the car fell short, since the exit counts below would then mean
    // nothing.
    ASSERT_GT(where().z, 25) << "through and past it";
    auto count = [&](const std::string& line) { return std::count(lines.begin(), lines.end(), line); };
    EXPECT_EQ(count("Zone enter Car Front Collider"), 1);
    EXPECT_EQ(count("Zone exit Car Front Collider"), 1);
    EXPECT_EQ(count("Front enter Bay"), 1);
    EXPECT_EQ(count("Front exit Bay"), 1);
    EXPECT_EQ(count("Zone enter Car"), 1) << "the body collider";
    EXPECT_EQ(count("Zone exit Car"), 1);
    EXPECT_EQ(count("Zone enter Car Rear Collider"), 1);
    EXPECT_EQ(count("Zone exit Car Rear Collider"), 1);
    // Three car colliders noted by the zone and one zone noted by Front, with an enter and an exit
    // for each: (3 + 1) * 2 = 8.
    EXPECT_EQ(lines.size(), 8u) << "and nothing else";
}

TEST_F(CarTest, DrivingIntoAHurdleBeginsOneCollision) {
    Object& cone = engine.scene().createObject("Cone");
    cone.setTag("Hurdle");
    cone.transform().setLocalPosition({0, 0.4f, 8});
    addBox(cone, {0.4f, 0.8f, 0.4f});
    cone.addComponent<Rigidbody>().mass = 5;
    notes(cone);
    notes(car->object());
    seconds(1);
    drive(0.4f);
    seconds(4);
    // Matches whole lines, so other contacts the car may note, such as with the ground, do not
    // disturb the counts.
    auto count = [&](const std::string& line) { return std::count(lines.begin(), lines.end(), line); };
    EXPECT_EQ(count("Car 1 hit Hurdle"), 1);
    EXPECT_EQ(count("Cone hit Car"), 1);
    EXPECT_GT(cone.transform().position().z, 8.5f) << "knocked away";
}

}  // namespace
}  // namespace vehicle_test
