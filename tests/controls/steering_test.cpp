// The on-screen wheel driven through the UI's real pointer routing: a finger goes down,
// drags around the centre and ends its drag, one frame per pointer event.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "game/controls/steering.h"

namespace {
using namespace engine;
using game::Steering;

// Turns an on-screen wheel by queuing pointer events at points around its centre and reading back
// the angle, the rounded input, the held state and the image's rotation. The finger's angle from
// straight up has no sign, so the side of the centre the finger is on decides which way a change
// turns the wheel. WheelRig builds the scene and runs a frame, in which the wheel registers its
// handlers; events sent earlier would find none. Each event then gets a frame of its own. Once a
// drag ends, the wheel goes back towards zero a step per frame.
constexpr glm::vec2 kCentre{640, 360};
constexpr float kRadius = 100;

// A point on the wheel `clock` degrees clockwise from straight above the centre.
glm::vec2 onWheel(float clock, float radius = kRadius) {
    // Sine gives x and cosine gives y because the angle starts at the top and y grows upwards: 0
    // is (640, 460) and 90 is (740, 360).
    float a = glm::radians(clock);
    return kCentre + radius * glm::vec2(std::sin(a), std::cos(a));
}

// A wheel image on an overlay canvas, centred at kCentre, with its event trigger.
struct WheelRig {
    explicit WheelRig(bool setUp = true) {
        engine.log().setEcho(false);
        installUi(engine);
        Object& canvas = engine.scene().createObject("Canvas");
        canvas.addComponent<Canvas>();
        wheelObject = &canvas.addChild("Wheel");
        auto& rect = wheelObject->addComponent<RectTransform>();
        // With both anchors at the canvas corner, the anchored position is a plain canvas
        // coordinate, so the wheel's centre matches the points onWheel() makes.
        rect.anchorMin = rect.anchorMax = glm::vec2(0);
        rect.anchoredPosition = kCentre;
        rect.sizeDelta = {240, 240};
        wheelObject->addComponent<Image>();
        trigger = &wheelObject->addComponent<EventTrigger>();
        wheel = &wheelObject->addComponent<Steering>();
        if (setUp) engine.frame();   // the wheel sets itself up in its first frame
    }

    void send(PointerEvent::Phase phase, glm::vec2 at) {
        engine.input().queuePointer({0, phase, at});
        // Running a frame per event keeps moves from piling up in one frame, so the wheel sees the
        // path step by step.
        engine.frame();
    }
    void down(glm::vec2 at) { send(PointerEvent::Phase::Down, at); }
    void drag(glm::vec2 at) { send(PointerEvent::Phase::Drag, at); }
    void up(glm::vec2 at) { send(PointerEvent::Phase::Up, at); }
    // Drags along the rim in `step` degree moves, `from` (excluded) to `to` (included).
    void dragAround(float from, float to, float step) {
        // The sign of the step picks the comparison, so the loop runs either way round. The start
        // is left out because the finger is already there, and whole degrees such as 15 add up
        // exactly, so the end is reached.
        for (float clock = from + step; step > 0 ? clock <= to : clock >= to; clock += step) drag(onWheel(clock));
    }
    // How far the image's turn is from `clockwise` degrees, a whole turn being none.
    float imageOffBy(float clockwise) const {
        float z = wheelObject->transform().localEulerAngles().z;
        // Clockwise is negative z, so a correct image sums to zero or a whole turn: 90 clockwise
        // may read back as 270, and 270 + 90 = 360 leaves a remainder of 0.
        return std::abs(std::remainder(z + clockwise, 360.0f));
    }

    Engine engine;
    Object* wheelObject = nullptr;
    EventTrigger* trigger = nullptr;
    Steering* wheel = nullptr;
};

// The rig is built with its default argument, so the handlers are already registered when a test
// body starts.
class WheelTest : public ::testing::Test, protected WheelRig {};

TEST(SteeringInput, RoundsHundredthsHalvesToEven) {
    struct Case {
        float angle, input;
    };
    // The input is the angle divided by 270, rounded to hundredths. 4.05 gives 1.5 hundredths and
    // 6.75 gives 2.5, and both round to the even 2, hence 0.02 twice; 1.35 gives 0.5 and rounds to
    // 0.
    const Case cases[] = {{135, 0.5f}, {67.5f, 0.25f}, {90, 0.33f}, {4.05f, 0.02f},  {6.75f, 0.02f},
                          {1.35f, 0}, {-270, -1},      {270, 1},    {-6.75f, -0.02f}, {0, 0}};
    Steering wheel;
    for (auto [angle, input] : cases) {
        wheel.steeringWheelAngle = angle;
        EXPECT_EQ(wheel.GetSteeringWheelInput(), input) << angle;
    }
}

TEST(SteeringInput, FingerAngleIsUnsignedFromStraightUp) {
    struct Case {
        glm::vec2 point;
        float angle;
    };
    // Left and right both give 90, since the side is judged elsewhere. A finger exactly on the
    // centre has no direction and counts as 0.
    const Case cases[] = {{{0, 10}, 0}, {{10, 0}, 90}, {{-10, 0}, 90}, {{0, -10}, 180}, {{5, 5}, 45}, {{0, 0}, 0}};
    for (auto [point, angle] : cases) EXPECT_NEAR(Steering::fingerAngle({0, 0}, point), angle, 1e-4f) << point.x << "," << point.y;
}

// Each case is a finger's story on a fresh wheel, then what the wheel shows.
TEST(SteeringWheel, FollowsTheFingerAroundTheCentre) {
    struct Case {
        const char* story;
        void (*act)(WheelRig&);
        float angle, input;
        bool pressed;
    };
    const Case cases[] = {
        {"a quarter turn clockwise from the top",
         [](WheelRig& t) {
             t.down(onWheel(0));
             t.dragAround(0, 90, 15);
         },
         90, 0.33f, true},
        {"counter-clockwise from the top down the left side",
         [](WheelRig& t) {
             t.down(onWheel(0));
             // On the left side the finger's angle still grows from 0 to 90, but growth there is
             // subtracted, which gives -90.
             t.dragAround(0, -90, -15);
         },
         -90, -0.33f, true},
        {"past the bottom up to the left side, level with the centre",
         [](WheelRig& t) {
             t.down(onWheel(0));
             t.dragAround(0, 165, 15);
             // A point exactly below the centre counts as the left side, which would turn the last
             // 15 degrees backwards, from 165 to 150. The tiny offset keeps the finger on the
             // right, so the wheel reaches 180.
             t.drag(kCentre + glm::vec2(0.001f, -kRadius));   // just right of the bottom
             // Going up the left side the finger's angle falls from 180 to 90, and a fall there is
             // added, so the wheel goes on from 180 to 270.
             t.dragAround(180, 270, 15);
         },
         270, 1, true},
        {"on up the left side it stays at the stop",
         [](WheelRig& t) {
             t.down(onWheel(0));
             t.dragAround(0, 165, 15);
             t.drag(kCentre + glm::vec2(0.001f, -kRadius));
             t.dragAround(180, 330, 15);
         },
         270, 1, true},
        {"back counter-clockwise from the stop lowers it at once",
         [](WheelRig& t) {
             t.down(onWheel(0));
             t.dragAround(0, 165, 15);
             t.drag(kCentre + glm::vec2(0.001f, -kRadius));
             t.dragAround(180, 330, 15);
             // At 330 the finger's angle is 30 and at 315 it is 45; the 15 is subtracted on the
             // left, so 270 becomes 255. The 60 degrees dragged past the stop were not saved up,
             // or the wheel would still be at 270.
             t.drag(onWheel(315));
         },
         255, 0.94f, true},
        {"a finger on the vertical line counts as the left side",
         [](WheelRig& t) {
             t.down(onWheel(90));
             // The finger's angle goes from 90 to 180 with x equal to the centre's, so the 90 is
             // subtracted.
             t.drag(kCentre + glm::vec2(0, -kRadius));
         },
         -90, -0.33f, true},
        {"a jump across the centre to the mirror point changes nothing",
         [](WheelRig& t) {
             t.down(onWheel(60));
             // Both points are 60 from straight up, so the change is 0 whichever side is used.
             t.drag(onWheel(-60));
         },
         0, 0, true},
        {"within the dead zone the wheel stays; leaving it, no jump",
         [](WheelRig& t) {
             t.down(onWheel(0));
             // Here the finger's angle jumps from 0 to 90 without turning the wheel, but it is
             // remembered. The later point on the rim is also at 90, so leaving the zone adds
             // nothing.
             t.drag(kCentre + glm::vec2(4, 0));
             t.drag(kCentre + glm::vec2(5, 0));   // on the radius: still inside
             t.drag(onWheel(90));
         },
         0, 0, true},
        {"a press lifted before any drag leaves the wheel held",
         [](WheelRig& t) {
             t.down(onWheel(30));
             // No drag began, so no end of a drag arrives, and that is the event that releases the
             // wheel.
             t.up(onWheel(30));
         },
         0, 0, true},
        {"the end of a drag releases it, and it springs back a step",
         [](WheelRig& t) {
             t.down(onWheel(0));
             t.dragAround(0, 90, 15);
             // The release and the first step back fall in the same frame, so 90 has already
             // become 70 when it is checked.
             t.up(onWheel(90));
         },
         70, 0.26f, false},
        {"caught while springing back it turns on from where it was",
         [](WheelRig& t) {
             t.down(onWheel(0));
             t.dragAround(0, 90, 15);
             t.up(onWheel(90));
             t.down(onWheel(90));
             // The wheel stood at 70 when it was caught, and the finger moves from 90 to 105 on
             // the right side, so 15 is added to give 85.
             t.drag(onWheel(105));
         },
         85, 0.31f, true},
    };
    for (const Case& c : cases) {
        // A new rig for each story, since several of them end with the wheel still held or turned.
        WheelRig fresh;
        c.act(fresh);
        EXPECT_NEAR(fresh.wheel->steeringWheelAngle, c.angle, 1e-3f) << c.story;
        EXPECT_FLOAT_EQ(fresh.wheel->input, c.input) << c.story;
        EXPECT_EQ(fresh.wheel->isSteeringWheelPressed(), c.pressed) << c.story;
        EXPECT_LT(fresh.imageOffBy(c.angle), 1e-2f) << c.story << ": the image turns by the unrounded angle";
    }
}

TEST_F(WheelTest, ClampsExactlyAtItsLargestAngle) {
    down(onWheel(0));
    dragAround(0, 165, 15);
    drag(kCentre + glm::vec2(0.001f, -kRadius));
    // The drag runs 30 degrees past the stop, and the comparison is exact, so a limit reached only
    // approximately would fail.
    dragAround(180, 300, 15);
    EXPECT_EQ(wheel->steeringWheelAngle, 270);
    EXPECT_EQ(wheel->input, 1);
}

// A negative largest angle from scene data: the rule still gives one answer, the first bound.
TEST_F(WheelTest, ANegativeLargestAngleHoldsTheWheelAtIt) {
    wheel->steeringWheelMaximumsteerAngle = -10;
    down(onWheel(0));
    // A free wheel would follow to 30. Held at -10 the input is -10 / -10, hence 1 and not -1.
    drag(onWheel(30));
    EXPECT_EQ(wheel->steeringWheelAngle, -10);
    EXPECT_EQ(wheel->input, 1);
}

// Released, the wheel returns by a fixed step per frame, whatever the frame length.
TEST_F(WheelTest, ReturnsByAFixedStepPerFrame) {
    struct Case {
        float from;
        int frames;
        float angle, shown;
    };
    // The step is 20 a frame: 13 steps take 270 to 10, and the 14th snaps to 0 because no more
    // than a step is left. A snap does not redraw the image in that frame, so 10 is still shown
    // until the 15th. For 15 and 20 the snap comes at once, so the image never leaves 0.
    const Case cases[] = {{270, 13, 10, 10}, {270, 14, 0, 10}, {270, 15, 0, 0},  {15, 1, 0, 0},
                          {-30, 1, -10, -10}, {-30, 2, 0, -10}, {-30, 3, 0, 0}, {20, 1, 0, 0}};
    engine.frame();   // set up
    for (auto [from, frames, angle, shown] : cases) {
        wheel->steeringWheelAngle = from;
        engine.frame(0.5f);   // a long first frame changes nothing
        for (int i = 1; i < frames; ++i) engine.frame(0.001f);
        EXPECT_EQ(wheel->steeringWheelAngle, angle) << from << " after " << frames;
        EXPECT_LT(imageOffBy(shown), 1e-3f) << from << " after " << frames << ": the image lags the snap by a frame";
        // Enough frames to bring the largest leftover angle and the image back to 0, so the next
        // row starts from rest.
        engine.runFrames(20);
    }
}

TEST_F(WheelTest, DisabledWhileHeldLetsGoAtOnceAndKeepsTheAngle) {
    down(onWheel(0));
    dragAround(0, 120, 15);
    ASSERT_NEAR(wheel->steeringWheelAngle, 120, 1e-3f);
    // Disabling zeroes the input and lets go of the wheel without a pointer event, while the angle
    // is kept.
    wheel->setEnabled(false);
    EXPECT_EQ(wheel->input, 0);
    EXPECT_FALSE(wheel->isSteeringWheelPressed());
    engine.frame();
    EXPECT_NEAR(wheel->steeringWheelAngle, 120, 1e-3f) << "disabled, it does not move";
    wheel->setEnabled(true);
    engine.frame();
    // The finger was never lifted, yet the wheel goes back one step, from 120 to 100, because
    // disabling already released it; 100 / 270 rounds to 0.37.
    EXPECT_NEAR(wheel->steeringWheelAngle, 100, 1e-3f);
    EXPECT_FLOAT_EQ(wheel->input, 0.37f);
}

TEST(SteeringSetUp, FirstFrameAppendsThreeHandlersOnce) {
    // The rig skips its own frame here, so that an entry can be added before the wheel registers
    // its three.
    WheelRig rig(false);
    EventTrigger* trigger = rig.trigger;
    trigger->add(EventTriggerType::PointerClick, [](glm::vec2) {});
    rig.engine.frame();
    ASSERT_EQ(trigger->triggers.size(), 4u);
    EXPECT_EQ(trigger->triggers[0].eventID, EventTriggerType::PointerClick) << "entries already there stay first";
    EXPECT_EQ(trigger->triggers[1].eventID, EventTriggerType::PointerDown);
    EXPECT_EQ(trigger->triggers[2].eventID, EventTriggerType::Drag);
    EXPECT_EQ(trigger->triggers[3].eventID, EventTriggerType::EndDrag);
    rig.engine.runFrames(3);
    EXPECT_EQ(trigger->triggers.size(), 4u) << "set-up runs once";
    // The centre was worked out from the rectangle and must equal kCentre, or the finger angles in
    // the other tests would be measured from the wrong point.
    EXPECT_EQ(readField(*rig.wheel, "steeringWheelCenter"), Json::array({640, 360}));
    EXPECT_EQ(readField(*rig.wheel, "steeringWheelGameObject"), Json("@Canvas/Wheel"));
}

TEST_F(WheelTest, ActivatesItsWheelObjectEachFrame) {
    Object& hidden = wheelObject->addChild("Hidden");
    hidden.addComponent<RectTransform>();
    hidden.addComponent<Image>();
    auto& inner = hidden.addComponent<Steering>();
    engine.frame();
    EXPECT_EQ(readField(inner, "steeringWheelGameObject"), Json("@Canvas/Wheel/Hidden"));
    hidden.setActive(false);
    // Called directly and not through a frame, so the test does not depend on whether an inactive
    // object is updated.
    inner.SteeringWheelControlling();
    EXPECT_TRUE(hidden.activeSelf());
}

TEST_F(WheelTest, WithoutAnImageItNeverSetsUpAndDoesNothing) {
    Object& bare = engine.scene().createObject("Bare");
    bare.addComponent<RectTransform>();
    auto& bareTrigger = bare.addComponent<EventTrigger>();
    auto& bareWheel = bare.addComponent<Steering>();
    bareWheel.steeringWheelAngle = 50;
    engine.runFrames(3);
    EXPECT_TRUE(bareTrigger.triggers.empty());
    // A wheel that had been set up would have stepped from 50 to 30, 10 and 0 in these three
    // frames.
    EXPECT_EQ(bareWheel.steeringWheelAngle, 50);
    EXPECT_EQ(bareWheel.input, 0);
}

TEST_F(WheelTest, AnImageWithoutARectangleIsReportedOnceAndNotSetUpAgain) {
    Object& flat = engine.scene().createObject("Flat");
    flat.addComponent<Image>();
    auto& flatTrigger = flat.addComponent<EventTrigger>();
    flat.addComponent<Steering>();
    engine.runFrames(3);
    EXPECT_TRUE(flatTrigger.triggers.empty());
    // Three frames with a single report show that the failed set-up is not tried again, unlike a
    // wheel with no image, which simply stays idle.
    EXPECT_EQ(engine.log().count("Steering.steeringWheelRect is not set on 'Flat'"), 1);
}

}  // namespace
