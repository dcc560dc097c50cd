/*
 * Drives an Engine through scene opens, frames and shutdown, and checks which hooks its behaviours
 * get and in what order. Recorders write "label.hook" entries into one shared journal, and
 * comparing the whole journal catches a missing, extra or misplaced hook alike. Objects and
 * components that may be gone are asked about through ObjectRef and ComponentRef. The later tests
 * cover reparenting, asynchronous loading, world transforms and the order in which systems end.
 */
#include <gtest/gtest.h>

#include "engine/core/lifecycle_hold.h"
#include "recorder.h"

namespace {
using namespace engine;
using testing_support::addRecorder;
using testing_support::Journal;
using testing_support::Recorder;

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { registry().add<Recorder>(); }
    // A scene built the way a loaded scene is: hooks held back until it opens.
    std::unique_ptr<Scene> built(const std::function<void(Scene&)>& fill) {
        auto scene = std::make_unique<Scene>(engine, "Test");
        // Covers the whole of fill, because addRecorder sets the journal only after addComponent
        // returns: a hook run inside addComponent would find a null journal and leave no entry.
        LifecycleHold hold(engine);
        fill(*scene);
        return scene;
    }
    Journal journal;   // outlives the engine: recorders write to it while it shuts down
    // Declared after journal so that it is destroyed first; with the two swapped, recorders would
    // write into a dead vector.
    Engine engine;
};

TEST_F(LifecycleTest, SceneLoadWakesInTreeOrderBeforeAnyStart) {
    engine.openScene(built([&](Scene& s) {
        Object& a = s.createObject("A");
        addRecorder(a, journal, "a1");
        addRecorder(a.addChild("A1"), journal, "child");
        addRecorder(a, journal, "a2");
        addRecorder(s.createObject("B"), journal, "b");
        s.createObject("Off").setActive(false);
        addRecorder(*s.find("Off"), journal, "off");
    }));
    // a2 was added after the child yet wakes before it: an object's own behaviours come first,
    // then its children's. Each gets awake and onEnable as a pair before the next one wakes, and
    // "off" leaves no entry.
    EXPECT_EQ(journal, (Journal{"a1.awake", "a1.onEnable", "a2.awake", "a2.onEnable", "child.awake", "child.onEnable",
                                "b.awake", "b.onEnable"}));
    journal.clear();
    engine.frame();
    // start waits for the first frame, and all four starts come before the first update.
    EXPECT_EQ(journal, (Journal{"a1.start", "a2.start", "child.start", "b.start", "a1.update", "a2.update",
                                "child.update", "b.update"}));
}

TEST_F(LifecycleTest, AwakeOncePerLifeAndStartNeverTwice) {
    Object& o = engine.scene().createObject("Late");
    o.setActive(false);
    auto& r = addRecorder(o, journal, "r");
    EXPECT_TRUE(journal.empty()) << "an inactive object is not awake";
    o.setActive(true);
    engine.frame();
    o.setActive(false);
    o.setActive(true);
    engine.frame();
    // Switching off and on again repeats onEnable but neither awake nor start. The second frame's
    // update is missing here because Recorder notes only its first; the count of 2 below shows
    // that it ran.
    EXPECT_EQ(journal, (Journal{"r.awake", "r.onEnable", "r.start", "r.update", "r.onDisable", "r.onEnable"}));
    EXPECT_EQ(r.updates, 2);
}

// Switches an object back on from its update, as a level's script shows a panel.
struct Switcher : Behaviour {
    Object* target = nullptr;
    void update() override {
        if (target) target->setActive(true);
    }
};

// A frame skips what lies under inactive objects; one switched back on by an update still
// updates in that very walk when it comes later in the tree, and from the next frame when
// it came earlier.
TEST_F(LifecycleTest, AnObjectSwitchedOnByAnUpdateActsWhereTheTreeWalkIs) {
    // Creation order is the tree order the test relies on: Before, then Switch, then After.
    Object& before = engine.scene().createObject("Before");
    auto& early = addRecorder(before, journal, "early");
    auto& switcher = engine.scene().createObject("Switch").addComponent<Switcher>();
    Object& after = engine.scene().createObject("After");
    auto& late = addRecorder(after.addChild("Deep"), journal, "late");
    engine.frame();
    before.setActive(false);
    after.setActive(false);
    engine.frame();
    // The switcher had no target yet, so nothing came back on and both counts stay at 1 from the
    // first frame.
    ASSERT_EQ(early.updates, 1);
    ASSERT_EQ(late.updates, 1);
    switcher.target = &after;
    engine.frame();
    EXPECT_EQ(late.updates, 2) << "later in the tree: updated in the same frame";
    switcher.target = &before;
    engine.frame();
    EXPECT_EQ(early.updates, 1) << "earlier in the tree: not until the next frame";
    engine.frame();
    EXPECT_EQ(early.updates, 2);
}

TEST_F(LifecycleTest, DisabledBehaviourIsAwakeButNotUpdated) {
    Object& o = engine.scene().createObject("O");
    auto& r = addRecorder(o, journal, "r");
    // r was live when it got its journal, so the first entry is onDisable. start is held back as
    // well: the frame run while r is disabled gives neither start nor update.
    r.setEnabled(false);
    engine.frame();
    EXPECT_EQ(r.updates, 0);
    r.setEnabled(true);
    engine.frame();
    EXPECT_EQ(r.updates, 1);
    // (awake and onEnable ran inside addComponent, before the recorder had its journal)
    EXPECT_EQ(journal, (Journal{"r.onDisable", "r.onEnable", "r.start", "r.update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    Object& o = engine.scene().createObject("Doomed");
    addRecorder(o.addChild("Kid"), journal, "kid");
    // The reference o dangles once the frame has destroyed the object, so the checks after it go
    // through ref.
    ObjectRef ref(&o);
    o.destroy();
    EXPECT_TRUE(ref.alive());
    engine.frame();
    EXPECT_FALSE(ref.alive());
    EXPECT_EQ(engine.find("Doomed"), nullptr);
    ASSERT_FALSE(journal.empty());
    // Only the parent was destroyed by name; the child's entry shows that the whole branch goes
    // with it.
    EXPECT_EQ(journal.back(), "kid.onDestroy");
}

TEST_F(LifecycleTest, RemovedComponentIsGoneAfterTheFrame) {
    Object& o = engine.scene().createObject("O");
    auto& r = addRecorder(o, journal, "r");
    ComponentRef<Recorder> ref(&r);
    o.removeComponent(r);
    // Lookup loses the component at once, before the frame that ends its life.
    EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
    engine.frame();
    EXPECT_FALSE(ref.alive());
    // r was removed before any frame ran, so there is no start or update between the two hooks.
    EXPECT_EQ(journal, (Journal{"r.onDisable", "r.onDestroy"}));
}

TEST_F(LifecycleTest, KeptObjectsSurviveASceneSwitch) {
    Object& keep = engine.scene().createObject("Ads");
    addRecorder(keep, journal, "ads");
    keep.keepAcrossLoads();
    Object& drop = engine.scene().createObject("Level");
    addRecorder(drop, journal, "level");
    ObjectRef kept(&keep), dropped(&drop);
    engine.openScene(built([](Scene& s) { s.createObject("Next"); }));
    EXPECT_TRUE(kept.alive());
    EXPECT_FALSE(dropped.alive());
    // The same Object at the same address, not a copy; path() gives back the very string that
    // find() accepts.
    EXPECT_EQ(engine.find("/persistent/Ads"), &keep);
    EXPECT_EQ(keep.path(), "/persistent/Ads");
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPositionAndFollowsActivation) {
    Object& parent = engine.scene().createObject("P");
    parent.transform().setLocalPosition({10, 0, 0});
    parent.setActive(false);
    Object& child = engine.scene().createObject("C");
    child.transform().setLocalPosition({1, 2, 3});
    // The child keeps world x = 1 under a parent at x = 10, so its local x becomes 1 - 10 = -9.
    // Its own active flag is untouched, but the inactive parent makes it inactive in the
    // hierarchy.
    child.setParent(&parent);
    EXPECT_NEAR(child.transform().position().x, 1, 1e-5);
    EXPECT_NEAR(child.transform().localPosition().x, -9, 1e-5);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(engine.find("P/C"), &child);
}

TEST_F(LifecycleTest, AsyncLoadReportsProgressThenSwitchesItself) {
    // Builds an empty scene under whatever name is asked for, so the load needs no scene data.
    struct OneScene : SceneSource {
        std::unique_ptr<Scene> build(Engine& e, const std::string& name) override {
            auto s = std::make_unique<Scene>(e, name);
            return s;
        }
    };
    engine.setSceneSource(std::make_unique<OneScene>());
    auto load = engine.loadSceneAsync("Selection");
    EXPECT_FLOAT_EQ(load->progress, 0);
    // The load takes two frames: the first brings progress to 0.9 with the old scene still open,
    // the second opens the new scene and sets isDone.
    engine.frame();
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_NE(engine.scene().name(), "Selection");
    engine.frame();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(engine.scene().name(), "Selection");
}

TEST_F(LifecycleTest, MissingReferenceIsReportedOncePerBehaviour) {
    auto& r = addRecorder(engine.scene().createObject("Holder"), journal, "r");
    ComponentRef<Recorder> unset;
    // An unset reference gives null on both calls, but the second must add nothing to the log.
    EXPECT_EQ(r.need(unset, "parkingProgessBar"), nullptr);
    EXPECT_EQ(r.need(unset, "parkingProgessBar"), nullptr);
    EXPECT_EQ(engine.log().count("Recorder.parkingProgessBar is not set on 'Holder'"), 1u);
}
}  // namespace

namespace {
TEST_F(LifecycleTest, WorldTransformFollowsTheHierarchyAndLookAt) {
    Object& car = engine.scene().createObject("Car");
    car.transform().setLocalPosition({0, 0, 10});
    car.transform().setLocalEulerAngles({0, 90, 0});
    Object& nose = car.addChild("Nose");
    nose.transform().setLocalPosition({0, 0, 2});
    // A turn of 90 degrees about y points local z along world x, so the nose lands at (0, 0, 10) +
    // (2, 0, 0) = (2, 0, 10).
    EXPECT_NEAR(glm::distance(nose.transform().position(), glm::vec3(2, 0, 10)), 0, 1e-5);
    car.transform().setLocalPosition({0, 0, 0});
    EXPECT_NEAR(glm::distance(nose.transform().position(), glm::vec3(2, 0, 0)), 0, 1e-5) << "the cached world moves too";
    Object& cam = engine.scene().createObject("Cam");
    cam.transform().setLocalPosition({0, 5, -5});
    cam.transform().lookAt({0, 0, 0});
    glm::vec3 f = cam.transform().forward();
    // From (0, 5, -5) to the origin the direction is (0, -5, 5). That alone would also fit a
    // camera rolled upside down, which the check on up() rules out.
    EXPECT_NEAR(glm::distance(f, glm::normalize(glm::vec3(0, -5, 5))), 0, 1e-5);
    EXPECT_GT(cam.transform().up().y, 0);
}
// A system that detaches from one added before it as it ends, as the replay system does
// from the vehicle and UI systems.
struct Base : System {
    // Points at a flag owned by the test, which can still be read once the system is gone.
    bool* alive;
    explicit Base(bool* a) : alive(a) { *alive = true; }
    ~Base() override { *alive = false; }
};
struct Detaching : System {
    Engine& engine;
    const bool* baseAlive;
    bool* baseFoundAtEnd;
    Detaching(Engine& e, const bool* alive, bool* found) : engine(e), baseAlive(alive), baseFoundAtEnd(found) {}
    // Runs while the engine is being torn down. Finding Base is not enough, since a stale pointer
    // would pass too, so the flag confirms that its destructor has not run.
    ~Detaching() override { *baseFoundAtEnd = engine.system<Base>() != nullptr && *baseAlive; }
};

TEST(EngineEndTest, SystemsEndLastFirstWhileTheEarlierOnesAreFound) {
    // Both flags outlive the inner block, whose closing brace destroys the engine and with it the
    // systems.
    bool baseAlive = false, baseFoundAtEnd = false;
    {
        Engine engine;
        engine.addSystem(std::make_unique<Base>(&baseAlive));
        engine.addSystem(std::make_unique<Detaching>(engine, &baseAlive, &baseFoundAtEnd));
    }
    EXPECT_TRUE(baseFoundAtEnd);
    EXPECT_FALSE(baseAlive);
}
}  // namespace
