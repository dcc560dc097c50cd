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
    ball.setRadius(1);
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

// Where a body's box stands against a zone's box decides, with the boxes' true sizes: a
// face that only touches is not inside, a corner a centimetre in is.
TEST_F(PhysicsTest, BoxesOverlapAsTheBoxesTheyAre) {
    struct Case {
        glm::vec3 at;   // of the unit box, against the zone of 2 x 2 x 2 at the origin
        bool inside;
        const char* where;
    };
    const Case cases[] = {
        {{1.49f, 0, 0}, true, "a face 1 cm in"},
        {{1.51f, 0, 0}, false, "a face 1 cm out"},
        {{1.5f, 0, 0}, false, "faces touching"},
        {{1.49f, 1.49f, 1.49f}, true, "a corner 1 cm in on every axis"},
        {{1.51f, 1.49f, 1.49f}, false, "beside the corner"},
    };
    Object& zone = object("Zone", {0, 0, 0}, "Zone");
    box(zone, {2, 2, 2}, true);
    listen(zone);
    for (const Case& c : cases) {
        Object& crate = object("Crate", c.at, "Crate");
        box(crate, {1, 1, 1});
        crate.addComponent<Rigidbody>().useGravity = false;
        seconds(0.1f);
        EXPECT_EQ(!lines.empty(), c.inside) << c.where;
        crate.destroy();
        seconds(0.1f);
        lines.clear();
    }
}

// A body at rest falls asleep; a zone switched on around it still finds it.
TEST_F(PhysicsTest, AZoneSwitchedOnAroundASleepingBodyFindsIt) {
    ground();
    Object& crate = object("Crate", {0, 0.5f, 0}, "Crate");
    box(crate, {1, 1, 1});
    crate.addComponent<Rigidbody>();
    Object& zone = object("Zone", {0, 1, 0}, "Zone");
    box(zone, {3, 2, 3}, true).setEnabled(false);
    listen(zone);
    seconds(5);   // long past the time a still body takes to sleep
    zone.getComponent<BoxCollider>()->setEnabled(true);
    seconds(0.1f);
    EXPECT_EQ(lines, std::vector<std::string>{"Zone enter Crate"});
}

// Scenery that has stood still for long is still followed when code moves it or changes
// its shape.
TEST_F(PhysicsTest, SceneryMovedOrReshapedByCodeIsFollowed) {
    Object& car = object("Car", {0, 0, 0}, "Car");
    box(car, {1, 1, 1});
    car.addComponent<Rigidbody>().useGravity = false;
    Object& nose = object("Front", {0, 0, 1}, "Car Front Collider", &car);
    box(nose, {0.5f, 0.5f, 0.2f}, true);
    listen(nose);
    Object& post = object("Post", {10, 0, 1}, "Post");
    auto& postBox = box(post, {0.3f, 3, 0.3f});
    seconds(2);
    EXPECT_TRUE(lines.empty());
    post.transform().setPosition({0, 0, 1});
    seconds(0.1f);
    EXPECT_EQ(lines, std::vector<std::string>{"Front enter Post"});
    postBox.setCenter({5, 0, 0});   // its shape's fields, not its transform
    seconds(0.1f);
    EXPECT_EQ(lines.back(), "Front exit Post");
}

}  // namespace
}  // namespace physics_test
