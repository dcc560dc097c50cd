#include "engine/physics/mesh_bounds.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, BoxAddedAtRunTimeTakesItsMeshBounds) {
    Object& plain = object("Plain", {});
    EXPECT_EQ(BoxCollider::addFitted(plain).size(), glm::vec3(1)) << "no mesh known: the unit box";
    setMeshBoundsProvider([](const Object& o) -> std::optional<LocalBounds> {
        if (o.name() != "Fork") return std::nullopt;
        return LocalBounds{{0, 0.1f, 0.5f}, {0.2f, 0.1f, 1.2f}};
    });
    Object& fork = object("Fork", {});
    auto& box = BoxCollider::addFitted(fork);
    setMeshBoundsProvider(nullptr);
    EXPECT_EQ(box.center(), glm::vec3(0, 0.1f, 0.5f));
    EXPECT_EQ(box.size(), glm::vec3(0.2f, 0.1f, 1.2f));
}

// A zone below a body's child: the child moves down toward it (a fork being lowered),
// then the child is scaled up; either way the zone notices.
TEST_F(PhysicsTest, AChildColliderMovedOrScaledOnItsBodyIsFollowed) {
    Object& zone = object("Zone", {0, 0, 0}, "Zone");
    box(zone, {2, 0.2f, 2}, true);
    listen(zone);
    Object& truck = object("Truck", {0, 3, 0});
    truck.addComponent<Rigidbody>().isKinematic = true;
    Object& fork = object("Fork", {0, 0, 0}, "Fork", &truck);
    auto& prong = box(fork, {0.2f, 0.2f, 0.2f});
    seconds(0.2f);
    fork.transform().setLocalPosition({0, -2.5f, 0});   // prong spans 0.4..0.6: still clear
    seconds(0.2f);
    EXPECT_TRUE(lines.empty());
    fork.transform().setLocalScale({1, 4, 1});          // now 0.1..0.9: reaches into the zone
    seconds(0.2f);
    EXPECT_EQ(lines, std::vector<std::string>{"Zone enter Fork"});
    prong.setSize({0.2f, 0.05f, 0.2f});                 // a smaller box: 0.4..0.6 again
    seconds(0.2f);
    EXPECT_EQ(lines.back(), "Zone exit Fork");
}

}  // namespace
}  // namespace physics_test
