/*
 * Tests keyframe clips at three levels: sampling a curve as a plain function, playing clips on an
 * object in a running engine, and loading clips from scene JSON. The fixture prepares one object,
 * player() gives it clips, and the tests then step frames of 1/60 s and read the pose back from
 * the transform. Clip events travel by operation name to a component on the animated object, which
 * counts them. Failures are checked through the engine's log or the loader's error list.
 */
#include <gtest/gtest.h>

#include "engine/anim/anim_module.h"
#include "engine/anim/anim_system.h"
#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"

namespace {
using namespace engine;
using Clip = AnimationClip;

// Counts the clip events that reach its object.
class EventSink : public Behaviour {
public:
    static constexpr const char* kTypeName = "EventSink";
    int stops = 0;
    float stoppedAt = -1;
    void Stop() {
        ++stops;
        stoppedAt = static_cast<float>(engine().time().time);
    }
    // Clip events find their receiver by the operation name given here, so it has to match the
    // "Stop" written in the clips. The scene loader test also creates this component by its type
    // name.
    static void reflect(Reflect<EventSink>& r) { r.field("stops", &EventSink::stops).op("Stop", &EventSink::Stop); }
};

// The path is relative to the object that holds the Animation, so "Arm" means its child of that
// name.
Clip::Curve curve(std::string path, Clip::Property property, std::vector<Clip::Key> keys) {
    return {std::move(path), property, std::move(keys)};
}

// Rises 6 units at an even rate, which makes the expected heights easy to work out: over 1 s that
// is 0.1 a frame, so 30 frames give 3 and 45 give 4.5.
Clip slide(std::string name, float seconds) {
    Clip c;
    c.name = std::move(name);
    c.curves.push_back(curve("", Clip::Property::Position, {{0, {0, 0, 0}}, {seconds, {0, 6, 0}}}));
    return c;
}

class AnimationTest : public ::testing::Test {
protected:
    // The order matters: types are registered and the animation system installed before any
    // component is added, because an Animation that finds no system stands still.
    AnimationTest() {
        registerAnimTypes();
        registry().add<EventSink>();
        engine.log().setEcho(false);
        installAnim(engine);
        object = &engine.scene().createObject("Lift");
        sink = &object->addComponent<EventSink>();
    }
    // The clips are set before the first frame, and that frame runs with nothing playing, so it
    // uses up none of the clip time that the tests count.
    Animation& player(std::vector<Clip> clips) {
        auto& a = object->addComponent<Animation>();
        a.clips = std::move(clips);
        engine.frame();
        return a;
    }
    float y() const { return object->transform().localPosition().y; }

    Engine engine;
    // Both pointers refer to things the scene owns, so they must not be followed once the object
    // has been destroyed and frames have run.
    Object* object = nullptr;
    EventSink* sink = nullptr;
};

TEST(AnimationClipTest, SamplesBetweenAndBeyondKeys) {
    Clip::Curve c = curve("", Clip::Property::Position, {{1, {0, 0, 0}}, {3, {0, 10, 0}}});
    struct Case {
        float time;
        Clip::Interpolation interpolation;
        float y;
    };
    // Before the first key and after the last, the end values hold. Time 1.5 is a quarter of the
    // way from 1 to 3: linear gives 2.5, while smooth eases by t*t*(3 - 2t) = 0.15625 and gives
    // 1.5625. The two agree halfway and at the keys.
    constexpr Case kCases[] = {{0, Clip::Interpolation::Linear, 0},   {1, Clip::Interpolation::Linear, 0},
                               {1.5f, Clip::Interpolation::Linear, 2.5f}, {2, Clip::Interpolation::Linear, 5},
                               {9, Clip::Interpolation::Linear, 10},  {1.5f, Clip::Interpolation::Smooth, 1.5625f},
                               {2, Clip::Interpolation::Smooth, 5},   {3, Clip::Interpolation::Smooth, 10}};
    for (auto [time, interpolation, y] : kCases)
        EXPECT_NEAR(Clip::sample(c, time, interpolation).y, y, 1e-4f) << time << " " << static_cast<int>(interpolation);
}

TEST(AnimationClipTest, LengthDefaultsToLastKeyOrEvent) {
    Clip c = slide("Up", 2);
    EXPECT_FLOAT_EQ(c.duration(), 2);
    // Without a set length the later of last key and last event decides, so an event at 2.5
    // stretches a 2 s clip. A set length wins even when it is shorter than both.
    c.events.push_back({2.5f, "Stop"});
    EXPECT_FLOAT_EQ(c.duration(), 2.5f);
    c.length = 1;
    EXPECT_FLOAT_EQ(c.duration(), 1);
}

TEST_F(AnimationTest, PlaysByNameAndHoldsTheLastPose) {
    Animation& a = player({slide("Down", 1), slide("Up", 1)});
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(a.play("Up"));
    EXPECT_TRUE(a.isPlaying("Up"));
    EXPECT_FALSE(a.isPlaying("Down"));
    engine.runFrames(30);
    EXPECT_NEAR(y(), 3, 1e-3f);
    engine.runFrames(30);
    // Frame 60 lands on the clip's end: playback stops, and the object keeps the last key's value
    // instead of going back to its start.
    EXPECT_NEAR(y(), 6, 1e-3f);
    EXPECT_FALSE(a.isPlaying());
    engine.runFrames(10);
    EXPECT_NEAR(y(), 6, 1e-3f);
}

TEST_F(AnimationTest, UnknownClipIsLoggedAndIgnored) {
    Animation& a = player({slide("Up", 1)});
    EXPECT_FALSE(a.play("Sideways"));
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(engine.log().contains("Animation on 'Lift': no clip 'Sideways'"));
}

TEST_F(AnimationTest, PlayingTheRunningClipCarriesOnAnotherRestarts) {
    Animation& a = player({slide("Up", 1), slide("Again", 1)});
    a.play("Up");
    engine.runFrames(30);
    // Playing the running clip must not rewind it: 30 + 15 frames give 4.5, where a restart would
    // give 1.5.
    a.play("Up");
    engine.runFrames(15);
    EXPECT_NEAR(y(), 4.5f, 1e-3f);
    a.play("Again");
    engine.frame();
    EXPECT_NEAR(y(), 0.1f, 1e-3f);
}

TEST_F(AnimationTest, FollowsScaledTimeAndSpeed) {
    Animation& a = player({slide("Up", 1)});
    a.play("Up");
    engine.time().setTimeScale(0);
    engine.runFrames(30);
    EXPECT_FLOAT_EQ(y(), 0);
    EXPECT_TRUE(a.isPlaying());
    engine.time().setTimeScale(1);
    a.speed = 2;
    // 15 frames at speed 2 cover half a second of the clip, hence 3. The 30 frames at time scale 0
    // added nothing, though the clip still counted as playing.
    engine.runFrames(15);
    EXPECT_NEAR(y(), 3, 1e-3f);
}

TEST_F(AnimationTest, MovesNamedChildrenAndLogsMissingOnes) {
    Object& arm = object->addChild("Arm");
    Clip open;
    open.name = "Barrier Open";
    open.curves.push_back(curve("Arm", Clip::Property::Rotation, {{0, {0, 0, 0}}, {1, {0, 0, 80}}}));
    open.curves.push_back(curve("Arm", Clip::Property::Scale, {{0, {1, 1, 1}}, {1, {2, 2, 2}}}));
    // No child has this name. The curve is reported and skipped, and the two curves on the arm
    // still have to reach their ends.
    open.curves.push_back(curve("Gone", Clip::Property::Position, {{0, {0, 0, 0}}, {1, {1, 1, 1}}}));
    Animation& a = player({open});
    a.play("Barrier Open");
    engine.runFrames(60);
    EXPECT_NEAR(arm.transform().localEulerAngles().z, 80, 1e-2f);
    EXPECT_NEAR(arm.transform().localScale().x, 2, 1e-4f);
    EXPECT_TRUE(engine.log().contains("Animation on 'Lift': clip 'Barrier Open' has no object 'Gone'"));
}

TEST_F(AnimationTest, AnimatedChildDestroyedOrClipsReplacedMidwayIsSafe) {
    Object& arm = object->addChild("Arm");
    Clip swing;
    swing.name = "Swing";
    swing.curves.push_back(curve("Arm", Clip::Property::Position, {{0, {0, 0, 0}}, {1, {1, 0, 0}}}));
    swing.curves.push_back(curve("", Clip::Property::Position, {{0, {0, 0, 0}}, {1, {0, 6, 0}}}));
    Animation& a = player({swing});
    a.play("Swing");
    engine.runFrames(10);
    // Destroyed while a curve is still aimed at it, so the player must not write through a stale
    // target. The reference arm is not to be used after this.
    arm.destroy();
    engine.runFrames(20);
    EXPECT_NEAR(y(), 3, 1e-3f);   // the rest of the clip goes on
    // Takes the running clip away from under the player, which has to notice on its next frame and
    // stop instead of reading the removed clip.
    a.clips.clear();
    engine.frame();
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FALSE(a.isPlaying("Swing"));
}

TEST_F(AnimationTest, EulerKeysTurnAFullCircle) {
    Clip spin;
    spin.name = "Disc Rotation";
    // 0 and 360 degrees are the same orientation, so blending orientations would give no motion at
    // all. The angles themselves must be interpolated: 45 of 60 frames is 0.75 * 360 = 270.
    spin.curves.push_back(curve("", Clip::Property::Rotation, {{0, {0, 0, 0}}, {1, {0, 360, 0}}}));
    Animation& a = player({spin});
    a.play("Disc Rotation");
    engine.runFrames(45);
    EXPECT_NEAR(object->transform().localEulerAngles().y, 270, 1e-2f);
}

TEST_F(AnimationTest, EventsCallTheirOperationOnceAtTheirTime) {
    Clip turn = slide("Disc Rotation", 1);
    turn.events.push_back({1, "Stop"});
    Animation& a = player({turn});
    a.play("Disc Rotation");
    // One frame short of the event's time of 1 s. The next frame reaches both the event and the
    // clip's end, so the event must fire before playback stops, and the 60 frames after that must
    // not repeat it.
    engine.runFrames(59);
    EXPECT_EQ(sink->stops, 0);
    engine.frame();
    EXPECT_EQ(sink->stops, 1);
    EXPECT_NEAR(y(), 6, 1e-3f);   // the pose is in place when the event runs
    engine.runFrames(60);
    EXPECT_EQ(sink->stops, 1);
}

TEST_F(AnimationTest, EventAtTheStartFiresWithTheFirstStepAndLoopsRepeatIt) {
    Clip blink = slide("Blink", 0.5f);
    blink.loop = true;
    blink.events.push_back({0, "Stop"});
    Animation& a = player({blink});
    a.play("Blink");
    engine.frame();
    EXPECT_EQ(sink->stops, 1);
    // The clip lasts 30 frames. After 61 frames in all, cycles have begun at 0, 0.5 and 1 s, and
    // the event at time 0 fires once in each.
    engine.runFrames(60);   // one more second: two more cycles begin
    EXPECT_EQ(sink->stops, 3);
    EXPECT_TRUE(a.isPlaying());
}

TEST_F(AnimationTest, EventWithoutAReceiverIsLogged) {
    Clip c = slide("Up", 0.1f);
    c.events.push_back({0.1f, "Nobody"});
    Animation& a = player({c});
    a.play("Up");
    engine.runFrames(10);
    EXPECT_TRUE(engine.log().contains("Animation event 'Nobody' on 'Lift': nothing has that operation"));
}

TEST_F(AnimationTest, InactiveObjectDoesNotAdvance) {
    Animation& a = player({slide("Up", 1)});
    a.play("Up");
    // Deactivating pauses the clip without stopping it: once active again it goes on from 0 and
    // reaches 3 after 30 frames, with no second play().
    object->setActive(false);
    engine.runFrames(30);
    EXPECT_FLOAT_EQ(y(), 0);
    object->setActive(true);
    engine.runFrames(30);
    EXPECT_NEAR(y(), 3, 1e-3f);
}

TEST_F(AnimationTest, DestroyedPlayerLeavesTheSystem) {
    player({slide("Up", 1)});
    auto* system = engine.system<AnimSystem>();
    EXPECT_EQ(system->playerCount(), 1u);
    object->destroy();
    // The count is read only after frames have run, so the test does not demand that destroy()
    // removes the player on the spot.
    engine.runFrames(2);
    EXPECT_EQ(system->playerCount(), 0u);
}

TEST(AnimationWithoutSystemTest, SaysSoOnce) {
    registerAnimTypes();
    // Its own engine, with no installAnim() call, which is what sets this test apart from the
    // fixture's.
    Engine engine;
    engine.log().setEcho(false);
    Object& o = engine.scene().createObject("Fan");
    o.addComponent<Animation>();
    engine.frame();
    o.setActive(false);
    // Switching off and on again gives the component a second chance to complain; the log must
    // still hold a single line.
    o.setActive(true);
    EXPECT_EQ(engine.log().count("Animation on 'Fan': no animation system, clips stand still"), 1u);
}

TEST_F(AnimationTest, ClipsComeFromSceneData) {
    // The keys are listed latest first on purpose: loading has to put them in time order for the
    // arm to stand at 90 degrees after half a second.
    Json doc = Json::parse(R"({ "name": "Clips", "objects": [ { "name": "Barrier", "children": [ { "name": "Arm" } ],
        "components": [ { "type": "EventSink" }, { "type": "Animation", "clips": [
          { "name": "Barrier Open", "interpolation": "Smooth", "events": [ { "time": 0.5, "op": "Stop" } ],
            "curves": [ { "path": "Arm", "property": "Rotation",
                          "keys": [ { "time": 0.5, "value": [0, 0, 90] }, { "time": 0, "value": [0, 0, 0] } ] } ] } ] } ] } ] })");
    std::vector<std::string> errors;
    auto scene = SceneLoader(engine, ".").loadJson(doc, "clips.json", ".", errors);
    ASSERT_TRUE(scene) << (errors.empty() ? "" : errors.front());
    engine.openScene(std::move(scene));
    Object* barrier = engine.find("Barrier");
    auto* a = barrier->getComponent<Animation>();
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->play("Barrier Open"));
    engine.runFrames(30);
    EXPECT_NEAR(barrier->findChild("Arm")->transform().localEulerAngles().z, 90, 1e-2f);
    EXPECT_EQ(barrier->getComponent<EventSink>()->stops, 1);
}

TEST_F(AnimationTest, BadClipDataFailsTheLoadWithALine) {
    Json doc = Json::parse(R"({ "name": "Bad", "objects": [ { "name": "B", "components": [ { "type": "Animation",
        "clips": [ { "name": "X", "curves": [ { "property": "Colour", "keys": [] } ] } ] } ] } ] })");
    std::vector<std::string> errors;
    // One unknown property name rejects the whole scene, not just its curve. The single error has
    // to quote the bad name so that the data's author can find it.
    EXPECT_FALSE(SceneLoader(engine, ".").loadJson(doc, "bad.json", ".", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Colour"), std::string::npos) << errors[0];
}

}  // namespace
