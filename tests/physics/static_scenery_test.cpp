#include <functional>

#include "physics_fixture.h"

namespace physics_test {
namespace {

// Scenery changed by code after the world has stepped is where the very next step says it
// is. Each case has a lane of its own across the ground: a 2 m shelf stands beside the lane
// (or across it) and a ray looks straight down the lane's middle.
class SceneryTest : public PhysicsTest {
protected:
    struct Lane {
        Object& rack;    // the shelf's parent
        Object& shelf;
        BoxCollider& box;
        float z;
    };
    Lane lane(int index, bool across) {
        float z = -60 + 10 * static_cast<float>(index);
        Object& rack = object("Rack", {across ? 0 : 10, 0, z});
        Object& shelf = object("Shelf", {0, 0, 0}, "Shelf", &rack);
        return {rack, shelf, box(shelf, {2, 2, 2}), z};
    }
    float depthBelow(float z) { return physics().raycast({0, 5, z}, {0, -5, z}).value_or(-1); }
    static std::string written(Component& c, const char* field, const Json& value) {
        struct : FieldContext {
            Object* resolveObject(std::string_view, Object*, std::string&) override { return nullptr; }
            void defer(std::function<void()> fix) override { fix(); }
        } ctx;
        return writeField(c, field, value, ctx);
    }
};

TEST_F(SceneryTest, SceneryChangedAfterTheStartIsSeenAtTheNextStep) {
    constexpr float kOnShelf = 4, kOnGround = 5;   // the shelf's top is 1 m up
    struct Case {
        const char* change;
        bool across;   // the shelf starts across the lane
        std::function<void(Lane&)> edit;
        float depth;
    };
    const Case kCases[] = {
        {"nothing", false, [](Lane&) {}, kOnGround},
        {"moved across", false, [](Lane& l) { l.shelf.transform().setPosition({0, 0, l.z}); }, kOnShelf},
        {"its parent moved across", false, [](Lane& l) { l.rack.transform().setPosition({0, 0, l.z}); }, kOnShelf},
        {"its centre moved across", false, [](Lane& l) { l.box.setCenter({-10, 0, 0}); }, kOnShelf},
        {"its centre written by name", false, [](Lane& l) { EXPECT_EQ(written(l.box, "center", {-10, 0, 0}), ""); }, kOnShelf},
        {"made wide", false, [](Lane& l) { l.box.setSize({24, 2, 2}); }, kOnShelf},
        {"made wide by name", false, [](Lane& l) { EXPECT_EQ(written(l.box, "size", {24, 2, 2}), ""); }, kOnShelf},
        {"scaled wide", false, [](Lane& l) { l.shelf.transform().setLocalScale({12, 1, 1}); }, kOnShelf},
        {"a shelf added across", false, [this](Lane& l) { box(object("New", {0, 0, l.z}), {2, 2, 2}); }, kOnShelf},
        {"moved away", true, [](Lane& l) { l.rack.transform().setPosition({10, 0, l.z}); }, kOnGround},
        {"moved away and back", true, [](Lane& l) {
             l.rack.transform().setPosition({10, 0, l.z});
             l.rack.transform().setPosition({0, 0, l.z});
         }, kOnShelf},
        {"made flat", true, [](Lane& l) { l.box.setSize({2, 0, 2}); }, kOnGround},
        {"switched off", true, [](Lane& l) { l.box.setEnabled(false); }, kOnGround},
        {"switched off and on", true, [](Lane& l) {
             l.box.setEnabled(false);
             l.box.setEnabled(true);
         }, kOnShelf},
        {"its parent deactivated", true, [](Lane& l) { l.rack.setActive(false); }, kOnGround},
        {"moved across, then switched off", false, [](Lane& l) {
             l.shelf.transform().setPosition({0, 0, l.z});
             l.box.setEnabled(false);
         }, kOnGround},
    };
    ground();
    std::vector<Lane> lanes;
    for (const Case& c : kCases) lanes.push_back(lane(static_cast<int>(lanes.size()), c.across));
    seconds(1);   // long enough for the broadphase to file the scenery as fixed
    for (std::size_t i = 0; i < lanes.size(); ++i) kCases[i].edit(lanes[i]);
    physics().fixedStep(engine, 0.02f);
    for (std::size_t i = 0; i < lanes.size(); ++i) EXPECT_NEAR(depthBelow(lanes[i].z), kCases[i].depth, 0.01f) << kCases[i].change;
}

// A crate falling past the spot where scenery appears mid-level lands on it, and the
// collision names the new scenery.
TEST_F(SceneryTest, ABodyLandsOnSceneryAddedMidLevel) {
    ground();
    Object& crate = object("Crate", {0, 4, 0}, "Crate");
    box(crate, {1, 1, 1});
    crate.addComponent<Rigidbody>();
    listen(crate);
    seconds(0.2f);
    box(object("Shelf", {0, 0, 0}, "Shelf"), {2, 2, 2});
    seconds(2);
    EXPECT_NEAR(crate.transform().position().y, 1.5f, 0.05f);
    EXPECT_EQ(lines, std::vector<std::string>{"Crate hit Shelf"});
}

// A crate asleep on a shelf falls to the ground when code takes the shelf from under it.
TEST_F(SceneryTest, ABodyAsleepOnSceneryFallsWhenTheSceneryGoes) {
    struct Case {
        const char* change;
        std::function<void(Lane&)> edit;
    };
    const Case kCases[] = {
        {"moved away", [](Lane& l) { l.rack.transform().setPosition({10, 0, l.z}); }},
        {"made flat", [](Lane& l) { l.box.setSize({2, 0, 2}); }},
        {"switched off", [](Lane& l) { l.box.setEnabled(false); }},
        {"destroyed", [](Lane& l) { l.shelf.destroy(); }},
    };
    ground();
    std::vector<Lane> lanes;
    std::vector<Object*> crates;
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        lanes.push_back(lane(static_cast<int>(i), true));
        Object& crate = object("Crate", {0, 1.5f, lanes.back().z});
        box(crate, {1, 1, 1});
        crate.addComponent<Rigidbody>();
        crates.push_back(&crate);
    }
    seconds(6);   // long past the time a still body takes to fall asleep
    for (std::size_t i = 0; i < lanes.size(); ++i) kCases[i].edit(lanes[i]);
    seconds(2);
    for (std::size_t i = 0; i < lanes.size(); ++i)
        EXPECT_NEAR(crates[i]->transform().position().y, 0.5f, 0.05f) << kCases[i].change;
}

}  // namespace
}  // namespace physics_test
