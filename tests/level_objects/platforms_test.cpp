/*
 * Tests the moving platforms: a lift with up and down buttons, an elevator, a barrier and a
 * forklift's fork. The first three react to tagged colliders entering or leaving and answer by
 * playing named animation clips, so the tests deliver entries, press buttons and look at the clip
 * and the resulting height. The fork is moved frame by frame from a lever and two held requests,
 * so its tests set those inputs and measure the carriage. Two fixtures hold the wiring: LiftTest,
 * which the elevator and barrier tests share, and ForkTest.
 */
#include "engine/anim/animation.h"
#include "engine/ui/slider.h"
#include "game/level_objects/barrier.h"
#include "game/level_objects/elivator.h"
#include "game/level_objects/forklifter.h"
#include "game/level_objects/vertical_lift.h"
#include "level_fixture.h"

namespace level_test {
namespace {

using Position = game::VerticalLift::LiftPosition;

// Builds a one-second clip with two keys that moves the object's local y from `from` to `to`.
// Tests wait 1.1 s to be past its last key.
AnimationClip rise(const std::string& name, float from, float to) {
    AnimationClip c;
    c.name = name;
    c.curves.push_back({"", AnimationClip::Property::Position, {{0, {0, from, 0}}, {1, {0, to, 0}}}});
    return c;
}

class LiftTest : public LevelFixture {
protected:
    // The clip names given to the lift must match the names in the Animation's list, since clips
    // are played by name.
    LiftTest() {
        Object& platform = make("Lift");
        lift = &platform.addComponent<game::VerticalLift>();
        animation = &platform.addComponent<Animation>();
        animation->clips = {rise("Lift Up", 0, 4), rise("Lift Down", 4, 0)};
        lift->liftAnimation.reset(animation);
        lift->upAnimationClip = "Lift Up";
        lift->downAnimationClip = "Lift Down";
        lift->liftUpButton.reset(&button("Up"));
        lift->liftDownButton.reset(&button("Down"));
        car = &collider("Car Body", "Car");
        engine.frame();
    }
    Button& up() { return *lift->liftUpButton; }
    Button& down() { return *lift->liftDownButton; }
    // A button counts as offered only when it is visible and has a listener; a visible button with
    // none would do nothing when pressed.
    static bool offered(Button& b) { return b.object().activeSelf() && b.onClick.listenerCount() > 0; }
    void driveOn() { enter(lift->object(), *car); }
    void driveOff() { exit(lift->object(), *car); }

    game::VerticalLift* lift = nullptr;
    Animation* animation = nullptr;
    Collider* car = nullptr;
};

TEST_F(LiftTest, EntryOffersTheMovesThePositionAllows) {
    struct Case {
        Position at;
        bool up, down;
    };
    for (auto [at, upOffered, downOffered] : {Case{Position::Up, false, true}, Case{Position::Down, true, false},
                                               Case{Position::Mid, true, true}}) {
        // The position is set directly, without a clip, so each case tests only the choice of
        // buttons: Up offers down, Down offers up, Mid offers both.
        lift->liftPosition = at;
        driveOn();
        EXPECT_EQ(offered(up()), upOffered) << static_cast<int>(at);
        EXPECT_EQ(offered(down()), downOffered) << static_cast<int>(at);
        driveOff();
        EXPECT_FALSE(up().object().activeSelf());
        EXPECT_FALSE(down().object().activeSelf());
        // Leaving must drop the listeners as well as hide the buttons, or the next entry would add
        // to those left from this one.
        EXPECT_EQ(up().onClick.listenerCount() + down().onClick.listenerCount(), 0u);
    }
}

TEST_F(LiftTest, OtherTagsOfferNothing) {
    lift->liftPosition = Position::Mid;
    enter(lift->object(), collider("Cone", "Hurdle"));
    EXPECT_FALSE(up().object().activeSelf());
    EXPECT_FALSE(down().object().activeSelf());
}

// The entry from Down set up the up button alone. Although the lift counts as Up after the press,
// the down button has to wait for the next entry.
TEST_F(LiftTest, PressingUpFromDownPlaysTheClipAndOffersNothingNew) {
    lift->liftPosition = Position::Down;
    driveOn();
    up().press();
    EXPECT_EQ(lift->liftPosition, Position::Up);   // at once, before the clip has run
    EXPECT_FALSE(up().object().activeSelf());
    EXPECT_EQ(up().onClick.listenerCount(), 0u);
    EXPECT_FALSE(down().object().activeSelf());
    EXPECT_TRUE(animation->isPlaying("Lift Up"));
    seconds(1.1f);
    EXPECT_NEAR(lift->transform().localPosition().y, 4, 1e-3f);
    driveOff();   // now Up: withdraws the down button, never offered
    driveOn();
    EXPECT_TRUE(offered(down()));
}

TEST_F(LiftTest, FromMidPressingUpLeavesDownWorking) {
    lift->liftPosition = Position::Mid;
    driveOn();
    up().press();
    EXPECT_FALSE(up().object().activeSelf());
    // At Mid both buttons were offered on entry, and pressing one withdraws only that one. The
    // down listener from the same entry then still works, even though the position has changed to
    // Up in between.
    EXPECT_TRUE(offered(down()));
    down().press();
    EXPECT_EQ(lift->liftPosition, Position::Down);
    EXPECT_TRUE(animation->isPlaying("Lift Down"));
    EXPECT_FALSE(down().object().activeSelf());
}

// Each tagged collider's entry adds its own listener, so a car with two such colliders leaves two
// on the button. One press must clear both and leave the lift at Up.
TEST_F(LiftTest, SeveralCarCollidersAddListenersOnePressMovesOnce) {
    lift->liftPosition = Position::Down;
    Collider& second = collider("Car Roof", "Car");
    driveOn();
    enter(lift->object(), second);
    EXPECT_EQ(up().onClick.listenerCount(), 2u);
    up().press();
    EXPECT_EQ(lift->liftPosition, Position::Up);
    EXPECT_EQ(up().onClick.listenerCount(), 0u);
}

TEST_F(LiftTest, MissingButtonIsReportedAndTheRestGoesOn) {
    // At Mid the lift wants both buttons, so the absent one is sure to be looked up, and the up
    // button must still be offered.
    lift->liftDownButton.reset();
    lift->liftPosition = Position::Mid;
    driveOn();
    EXPECT_TRUE(offered(up()));
    EXPECT_TRUE(engine.log().contains("VerticalLift.liftDownButton is not set on 'Lift'"));
}

TEST_F(LiftTest, ElevatorRisesForEachCarEntryAndLowersOnRequest) {
    Object& shaft = make("Elevator");
    auto& elevator = shaft.addComponent<game::Elivator>();
    auto& a = shaft.addComponent<Animation>();
    a.clips = {rise("Elivator Up", 0, 3), rise("Elivator Down", 3, 0)};
    elevator.animation.reset(&a);
    engine.frame();
    // An untagged wheel must not start the elevator; the collider tagged Car does so without any
    // button.
    enter(shaft, collider("Wheel", "Untagged"));
    EXPECT_FALSE(a.isPlaying());
    enter(shaft, *car);
    EXPECT_TRUE(a.isPlaying("Elivator Up"));
    seconds(1.1f);
    EXPECT_NEAR(shaft.transform().localPosition().y, 3, 1e-3f);
    EXPECT_EQ(callOp(elevator, "ElivatorDown", {}), "");
    EXPECT_TRUE(a.isPlaying("Elivator Down"));
}

// The barrier's animation reference is not assigned here, yet its clips play, so the barrier takes
// the Animation from its own object. It answers to the Body Collider tag and ignores the car's
// front collider.
TEST_F(LiftTest, BarrierOpensOnceOnEntryAndClosesOnceOnExit) {
    Object& gate = make("Barrier");
    auto& a = gate.addComponent<Animation>();
    a.clips = {rise("Barrier Open", 0, 1), rise("Barrier Close", 1, 0)};
    auto& barrier = gate.addComponent<game::Barrier>();
    engine.frame();
    Collider& body = collider("Body", "Body Collider");
    // An exit while the barrier is closed must not play the closing clip.
    exit(gate, body);
    EXPECT_FALSE(a.isPlaying());
    enter(gate, collider("Nose", "Car Front Collider"));
    EXPECT_FALSE(barrier.isOpen);
    enter(gate, body);
    EXPECT_TRUE(barrier.isOpen);
    EXPECT_TRUE(a.isPlaying("Barrier Open"));
    seconds(0.5f);
    enter(gate, body);   // already open: the clip carries on
    // This tells carrying on from restarting: the clip is 1.1 s in and over, whereas one restarted
    // at the second entry would be only 0.6 s in and still playing.
    seconds(0.6f);
    EXPECT_FALSE(a.isPlaying());
    exit(gate, body);
    EXPECT_FALSE(barrier.isOpen);
    EXPECT_TRUE(a.isPlaying("Barrier Close"));
}

// The open flag follows entries even with no Animation on the object; the lack of one is logged.
TEST_F(LiftTest, BarrierWithoutAnimationStillTracksItsState) {
    Object& gate = make("Bare Barrier");
    auto& barrier = gate.addComponent<game::Barrier>();
    engine.frame();
    enter(gate, collider("Body", "Body Collider"));
    EXPECT_TRUE(barrier.isOpen);
    EXPECT_TRUE(engine.log().contains("Barrier.animation is not set on 'Bare Barrier'"));
}

class ForkTest : public LevelFixture {
protected:
    ForkTest() {
        Object& truck = make("Forklift");
        fork = &truck.addComponent<game::Forklifter>();
        carriage = &make("Lifter", &truck);
        make("Fork Left", carriage);
        make("Fork Right", carriage);
        fork->lifter.reset(carriage);
        lever = &make("Lever").addComponent<Slider>();
        // The lever has to reach below zero, because a negative pull raises the fork and a
        // positive one lowers it.
        lever->minValue = -1;
        fork->lifterSlider.reset(lever);
        controls = &make("Fork Controls");
        controls->setActive(false);
        fork->forklifterControls.reset(controls);
    }
    float height() const { return carriage->transform().localPosition().y; }
    void at(float y) { carriage->transform().setLocalPosition({0, y, 0}); }

    game::Forklifter* fork = nullptr;
    Object* carriage = nullptr;
    Slider* lever = nullptr;
    Object* controls = nullptr;
};

// The limit is checked before a step and not clamped after it, so the fork may overshoot by up to
// one step. At 0.2 per second it needs 0.5 s from 0.9 to 1.0, well within the 2 s run, and a 1/30
// s step is about 0.0067.
TEST_F(ForkTest, RaisedStopsAtTheTopWithinOneStep) {
    at(0.9f);
    fork->lifterMoveUp(true);
    for (int i = 0; i < 60; ++i) engine.frame(1.0f / 30);
    EXPECT_GE(height(), 1.0f);
    EXPECT_LE(height(), 1.0f + 0.2f / 30 + 1e-5f);
}

// The way down from -0.5 to -0.65 takes 0.75 s. Frames of 1/60 s allow an overshoot of about
// 0.0033.
TEST_F(ForkTest, LoweredStopsAtTheBottomWithinOneStep) {
    at(-0.5f);
    lever->setValue(0.6f);
    seconds(3);
    EXPECT_LE(height(), -0.65f);
    EXPECT_GE(height(), -0.65f - 0.2f / 60 - 1e-5f);
}

TEST_F(ForkTest, RequestsThatCancelLeaveTheForkInPlace) {
    struct Case {
        float lever;
        bool up, down;
        float move;   // per second
    };
    // The lever and the held requests add up, and opposite ones cancel: a pull of -0.6 (raise)
    // with down held gives no movement. The lever acts only beyond 0.5 either way, so exactly 0.5
    // or -0.5 does nothing, while -0.6 alone raises the fork by 0.2 in a second.
    constexpr Case kCases[] = {{-0.6f, false, true, 0}, {0, true, true, 0},  {0.6f, true, false, 0},
                               {-0.6f, false, false, 0.2f}, {0.5f, false, false, 0}, {-0.5f, false, false, 0},
                               {0, false, true, -0.2f}};
    for (auto [pull, upHeld, downHeld, move] : kCases) {
        at(0);
        lever->setValue(pull);
        fork->lifterMoveUp(upHeld);
        fork->lifterMoveDown(downHeld);
        seconds(1);
        EXPECT_NEAR(height(), move, 1e-3f) << pull << upHeld << downHeld;
    }
}

TEST_F(ForkTest, StandsStillAtTimeScaleZero) {
    at(0);
    fork->lifterMoveUp(true);
    // Steps are measured in scaled time, so a held raise request moves nothing while the game is
    // paused.
    engine.time().setTimeScale(0);
    seconds(1);
    EXPECT_FLOAT_EQ(height(), 0);
}

// The two checks lie on either side of the three-second mark, at about 2.9 s and 3.1 s. The
// colliders go on the carriage's children, not on the carriage itself.
TEST_F(ForkTest, PartsGetBoxCollidersThreeSecondsIn) {
    engine.frame();
    seconds(2.9f);
    EXPECT_EQ(carriage->findChild("Fork Left")->getComponent<BoxCollider>(), nullptr);
    seconds(0.2f);
    EXPECT_NE(carriage->findChild("Fork Left")->getComponent<BoxCollider>(), nullptr);
    EXPECT_NE(carriage->findChild("Fork Right")->getComponent<BoxCollider>(), nullptr);
    EXPECT_EQ(carriage->getComponent<BoxCollider>(), nullptr);
}

TEST_F(ForkTest, ControlsShowAndHide) {
    fork->ShowControls();
    EXPECT_TRUE(controls->activeSelf());
    fork->HideControls();
    EXPECT_FALSE(controls->activeSelf());
}

}  // namespace
}  // namespace level_test
