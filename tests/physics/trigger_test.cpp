#include "physics_fixture.h"

namespace physics_test {
namespace {

// A zone on the ground and a body that slides through it along +Z.
class TriggerTest : public PhysicsTest {
protected:
    TriggerTest() {
        listen(zone);
        box(zone, {4, 2, 2}, true);
        body.addComponent<Rigidbody>().useGravity = false;
        box(body, {1, 1, 1});
        listen(body);
        engine.frame();
        body.getComponent<Rigidbody>()->velocity = {0, 0, 5};
    }
    Object& zone = object("Zone", {0, 1, 0}, "Zone");
    Object& body = object("Box", {0, 1, -5}, "Car");
};

TEST_F(TriggerTest, EnterAndExitOnceEachToBothSides) {
    seconds(3);
    std::vector<std::string> expected{"Zone enter Car", "Box enter Zone", "Zone exit Car", "Box exit Zone"};
    EXPECT_EQ(lines, expected);
}

TEST_F(TriggerTest, NothingTwiceWhileInside) {
    seconds(1);   // in the zone now: z from -5 to 0
    ASSERT_EQ(lines.size(), 2u);
    body.getComponent<Rigidbody>()->velocity = {0, 0, 0};
    seconds(2);
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(TriggerTest, DeactivatingDeliversAnExitAndActivatingAnEnter) {
    seconds(1);
    body.getComponent<Rigidbody>()->velocity = {0, 0, 0};
    lines.clear();
    body.setActive(false);
    engine.frame();
    EXPECT_EQ(lines, std::vector<std::string>{"Zone exit Car"}) << "the inactive side hears nothing";
    lines.clear();
    body.setActive(true);
    engine.frame();
    std::vector<std::string> expected{"Zone enter Car", "Box enter Zone"};
    EXPECT_EQ(lines, expected);
}

TEST_F(TriggerTest, DisablingTheZoneColliderRemovesIt) {
    seconds(1);
    lines.clear();
    zone.getComponent<BoxCollider>()->setEnabled(false);
    engine.frame();
    std::vector<std::string> expected{"Zone exit Car", "Box exit Zone"};
    EXPECT_EQ(lines, expected) << "the zone's own behaviours still listen";
}

TEST_F(TriggerTest, DestroyedColliderEndsItsPairsQuietly) {
    seconds(1);
    lines.clear();
    body.destroy();
    seconds(0.5f);
    EXPECT_TRUE(lines.empty()) << "no notification names a collider that is gone";
}

TEST_F(PhysicsTest, OverlapIsExactNotByBoundingBox) {
    Object& zone = object("Zone", {0, 0, 0}, "Zone");
    auto& ball = zone.addComponent<SphereCollider>();
    ball.radius = 1;
    ball.isTrigger = true;
    listen(zone);
    // A small box in the corner of the sphere's bounding box, outside the sphere.
    Object& corner = object("Corner", {0.85f, 0.85f, 0}, "Corner");
    box(corner, {0.2f, 0.2f, 0.2f});
    corner.addComponent<Rigidbody>().useGravity = false;
    seconds(0.2f);
    EXPECT_TRUE(lines.empty());
    corner.transform().setPosition({0.6f, 0.6f, 0});
    seconds(0.2f);
    EXPECT_EQ(lines, std::vector<std::string>{"Zone enter Corner"});
}

TEST_F(PhysicsTest, StaticSceneryInsideAZoneIsNotReported) {
    Object& zone = object("Zone", {0, 0, 0}, "Zone");
    box(zone, {4, 4, 4}, true);
    listen(zone);
    box(object("Post", {0, 0, 0}), {0.5f, 3, 0.5f});
    seconds(0.5f);
    EXPECT_TRUE(lines.empty());
}

TEST_F(PhysicsTest, ATriggerOnABodyMeetsAFixedZone) {
    Object& zone = object("Zone", {0, 0, 0}, "Bay Front");
    box(zone, {3, 3, 3}, true);
    listen(zone);
    Object& car = object("Car", {0, 0, -6}, "Car");
    box(car, {1, 1, 1});
    auto& rb = car.addComponent<Rigidbody>();
    rb.useGravity = false;
    Object& nose = object("Front", {0, 0, 1}, "Car Front Collider", &car);
    box(nose, {0.5f, 0.5f, 0.2f}, true);
    listen(nose);
    engine.frame();
    rb.velocity = {0, 0, 3};
    seconds(1.2f);   // the nose is in (z = -1.4 + 1), the body not yet
    std::vector<std::string> expected{"Zone enter Car Front Collider", "Front enter Bay Front"};
    EXPECT_EQ(lines, expected) << "and the nose never meets its own body";
}

}  // namespace
}  // namespace physics_test
