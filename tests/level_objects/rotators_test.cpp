/*
 * Tests two spinning components, a light that sweeps back and forth, and a bus that cycles through
 * its camera rigs. The spinners share one templated check, which repeats the expected turn frame
 * by frame and compares the resulting rotations. The light is sampled at chosen moments of its
 * sweep, and the bus is checked by asking which single rig is active after each change.
 */
#include <glm/gtc/quaternion.hpp>

#include "game/level_objects/bus.h"
#include "game/level_objects/light_move.h"
#include "game/level_objects/object_rotation.h"
#include "game/level_objects/rotate_object.h"
#include "level_fixture.h"

namespace level_test {
namespace {

class RotatorsTest : public LevelFixture {
protected:
    // Works for either rotation component, as both have the same speed and axis fields. Speed is
    // in degrees per second.
    template <class Rotator>
    Rotator& rotator(float speed, bool x, bool y, bool z) {
        auto& r = make("Fan").addComponent<Rotator>();
        r.speed = speed;
        r.x = x;
        r.y = y;
        r.z = z;
        return r;
    }
    // Multiplying on the right applies each turn in the frame left by the one before it, so the
    // order of the three lines is part of the expected result.
    static glm::quat turn(glm::vec3 degrees) {
        // The turns one after another in the object's own frame: X, then Y, then Z.
        glm::quat q{1, 0, 0, 0};
        if (degrees.x != 0) q = q * quatFromEuler({degrees.x, 0, 0});
        if (degrees.y != 0) q = q * quatFromEuler({0, degrees.y, 0});
        if (degrees.z != 0) q = q * quatFromEuler({0, 0, degrees.z});
        return q;
    }
    template <class Rotator>
    void expectOneSecond() {
        struct Case {
            bool x, y, z;
        };
        for (auto [x, y, z] : {Case{true, false, false}, Case{false, true, false}, Case{true, false, true},
                               Case{true, true, true}}) {
            auto& r = rotator<Rotator>(90, x, y, z);
            // A quarter turn per scaled second about each axis set, in 60 frame steps.
            glm::quat expected{1, 0, 0, 0};
            // Each step is 90 / 60 = 1.5 degrees per axis. The steps must be interleaved like
            // this, because with several axes many small mixed turns do not add up to one
            // 90-degree turn about X followed by one about Y.
            for (int i = 0; i < 60; ++i) expected = expected * turn(glm::vec3(x, y, z) * (90.0f / 60.0f));
            // With a single axis the steps do add up, so the expected value itself can be checked
            // against a plain 90-degree turn. The sum of the three bools counts the axes set.
            if (x + y + z == 1) {
                EXPECT_GT(std::abs(glm::dot(expected, quatFromEuler(glm::vec3(x, y, z) * 90.0f))), 0.9999f);
            }
            seconds(1);
            // A quaternion and its negative describe the same rotation, hence the absolute value.
            // A dot product above 0.9999 means the two rotations differ by less than about 1.6
            // degrees.
            EXPECT_GT(std::abs(glm::dot(r.transform().localRotation(), expected)), 0.9999f) << x << y << z;
            r.object().destroy();
            engine.frame();
        }
    }
};

TEST_F(RotatorsTest, RotateObjectTurnsAboutItsOwnAxesInScaledTime) { expectOneSecond<game::RotateObject>(); }
TEST_F(RotatorsTest, ObjectRotationTurnsAboutItsOwnAxesInScaledTime) { expectOneSecond<game::ObjectRotation>(); }

TEST_F(RotatorsTest, StandStillAtTimeScaleZero) {
    auto& a = rotator<game::RotateObject>(90, true, true, true);
    auto& b = rotator<game::ObjectRotation>(45, false, true, false);
    engine.time().setTimeScale(0);
    seconds(2);
    // Exact equality is intended: no turn may be applied at all, not even a tiny one.
    EXPECT_EQ(a.transform().localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(b.transform().localRotation(), glm::quat(1, 0, 0, 0));
}

// The light starts at x = 12, so the return to 12 shows that the sweep is tied to its starting
// place. One way takes 15 s.
TEST_F(RotatorsTest, LightSweepsLocalXToTheEndAndBack) {
    Object& light = make("Light");
    light.transform().setLocalPosition({12, 3, 4});
    light.addComponent<game::LightMove>();
    engine.frame();
    seconds(15);
    EXPECT_NEAR(light.transform().localPosition().x, 512, 1.0f);
    seconds(15);
    EXPECT_NEAR(light.transform().localPosition().x, 12, 1.0f);
    // At 37.5 s the light is halfway through its second outward run. A sweep that ended after one
    // round trip would still be at 12, so the loose bound of 100 is enough to tell them apart.
    seconds(7.5f);
    EXPECT_GT(light.transform().localPosition().x, 100);   // still going: the ping-pong never ends
    EXPECT_FLOAT_EQ(light.transform().localPosition().y, 3);
}

class BusTest : public LevelFixture {
protected:
    // `selected` may lie outside the list of rigs; the wrap-round cases rely on that.
    game::Bus& bus(int rigs, int selected) {
        auto& b = make("Bus").addComponent<game::Bus>();
        for (int i = 0; i < rigs; ++i) b.Cameras.emplace_back(&make("Rig " + std::to_string(i), &b.object()));
        b.selectedCamera = selected;
        return b;
    }
    // Gives the index of the active rig if there is exactly one. Otherwise the result is negative,
    // -1 for none and -3 for two, so it can never match a valid index and a failure shows how many
    // were active.
    static int shown(const game::Bus& b) {
        int shownRig = -1, count = 0;
        for (std::size_t i = 0; i < b.Cameras.size(); ++i)
            if (b.Cameras[i]->activeSelf()) shownRig = static_cast<int>(i), ++count;
        return count == 1 ? shownRig : -1 - count;
    }
};

TEST_F(BusTest, NextRigWrapsRoundFromTheLastAndFromOutside) {
    struct Case {
        int rigs, selected, next;
    };
    // From the last rig the next is 0, and an index outside the list, such as 7 or -4 with three
    // rigs, also leads to 0. A single rig is followed by itself.
    constexpr Case kCases[] = {{3, 0, 1}, {3, 1, 2}, {3, 2, 0}, {3, 7, 0}, {3, -4, 0}, {1, 0, 0}};
    for (auto [rigs, selected, next] : kCases) {
        auto& b = bus(rigs, selected);
        b.ChangeCamera();
        EXPECT_EQ(b.selectedCamera, next) << rigs << " " << selected;
        EXPECT_EQ(shown(b), next) << rigs << " " << selected;
        b.object().destroy();
        engine.frame();
    }
}

// With an empty list there is no index to wrap to, so the change must end in a log entry.
TEST_F(BusTest, NoRigsIsLoggedNotCrashed) {
    auto& b = bus(0, 0);
    b.ChangeCamera();
    EXPECT_TRUE(engine.log().contains("Bus on 'Bus' has no camera rigs"));
}

}  // namespace
}  // namespace level_test
