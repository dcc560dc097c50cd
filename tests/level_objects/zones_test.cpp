// The zones level data hangs behaviour on: ZoneEvents runs its bindings for colliders of
// its tag, BoostPad boosts the vehicle that drives over it for a while.
#include "engine/physics/rigidbody.h"
#include "game/level_objects/boost.h"
#include "game/level_objects/boost_pad.h"
#include "game/level_objects/zone_events.h"
#include "level_fixture.h"

namespace level_test {
namespace {

// One zone whose entry binding switches a shared object on and whose exit binding switches it off,
// so the state of `shown` tells which binding ran last. Two colliders with different tags stand
// ready to enter it.
class ZonesTest : public LevelFixture {
protected:
    ZonesTest() {
        zone = &make("Zone").addComponent<game::ZoneEvents>();
        shown = &make("Shown");
        shown->setActive(false);
        bind(zone->onEnter, true);
        bind(zone->onExit, false);
        car = &collider("Car", "Car");
        nose = &collider("Nose", "Car Front Collider");
        engine.frame();
    }
    // Takes its target from `shown`, which must therefore be set before the first call.
    void bind(engine::Event& event, bool active) {
        engine::Event::Binding b;
        b.object.reset(shown);
        b.op = "SetActive";
        b.args = {engine::Arg(active)};
        b.fixedArgs = true;
        event.bindings.push_back(b);
    }
    game::ZoneEvents* zone = nullptr;
    Object* shown = nullptr;
    BoxCollider* car = nullptr;
    BoxCollider* nose = nullptr;
};

TEST_F(ZonesTest, EntryAndExitOfItsTagRunTheirBindings) {
    enter(zone->object(), *car);
    EXPECT_TRUE(shown->activeSelf());
    exit(zone->object(), *car);
    EXPECT_FALSE(shown->activeSelf());
}

TEST_F(ZonesTest, OtherTagsChangeNothing) {
    enter(zone->object(), *nose);
    EXPECT_FALSE(shown->activeSelf());
    // Switched on by hand, since an exit binding that ran by mistake could not be seen on an
    // object that is already off.
    shown->setActive(true);
    exit(zone->object(), *nose);
    EXPECT_TRUE(shown->activeSelf());
}

TEST_F(ZonesTest, TheTagIsLevelData) {
    // Changed after the fixture's first frame, so the zone has to read the tag at the time of
    // entry and not keep an early copy.
    zone->tagName = "Car Front Collider";
    enter(zone->object(), *nose);
    EXPECT_TRUE(shown->activeSelf());
}

// The collider is a child of the vehicle that carries the Boost, so the pad must search upwards
// from what it is handed.
class BoostPadTest : public LevelFixture {
protected:
    BoostPadTest() {
        Object& vehicle = make("Vehicle");
        vehicle.setTag("Car");
        boost = &vehicle.addComponent<game::Boost>();
        boost->audioObj.reset(&make("Boost Sound", &vehicle));
        body = &collider("Body", "Car", &vehicle);
        pad = &make("Pad").addComponent<game::BoostPad>();
        pad->seconds = 1.5f;
        engine.frame();
    }
    game::Boost* boost = nullptr;
    BoxCollider* body = nullptr;
    game::BoostPad* pad = nullptr;
};

TEST_F(BoostPadTest, BoostsTheVehicleDrivingOverItForItsSeconds) {
    enter(pad->object(), *body);
    EXPECT_TRUE(boost->boosting);
    // 1.4 s and then 1.6 s lie on either side of the pad's 1.5 s.
    seconds(1.4f);
    EXPECT_TRUE(boost->boosting);
    seconds(0.2f);
    EXPECT_FALSE(boost->boosting);
}

TEST_F(BoostPadTest, ASecondPassStartsTheTimeAgain) {
    enter(pad->object(), *body);
    seconds(1.0f);
    enter(pad->object(), *body);
    // The second pass at 1 s moves the end from 1.5 s to 2.5 s: still boosting at 2 s, off at 2.6
    // s.
    seconds(1.0f);
    EXPECT_TRUE(boost->boosting) << "1 s after the second pass";
    seconds(0.6f);
    EXPECT_FALSE(boost->boosting);
}

TEST_F(BoostPadTest, ColliderWithoutAVehicleBoostIsIgnored) {
    // Has the right tag but no vehicle above it, so the tag alone must not start a boost, nor
    // reach the fixture's vehicle.
    BoxCollider& stray = collider("Stray", "Car");
    enter(pad->object(), stray);
    seconds(2);
    EXPECT_FALSE(boost->boosting);
}

}  // namespace
}  // namespace level_test
