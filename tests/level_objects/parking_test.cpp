/*
 * Checks parking detection and the bar that fills after it, with collider entries delivered by
 * hand instead of by physics. An entry reaches a zone, the zone sets its flag on the shared
 * Parking component, and once both flags are up the marker turns green and the progress bar
 * starts. Frames then drive the fill until it raises levelComplete on the game manager. The
 * fixture wires these parts and runs one frame before each test, so the tests count their frames
 * from a hidden bar at 0.
 */
#include "engine/render/sprite_renderer.h"
#include "game/level_objects/parking.h"
#include "game/level_objects/parking_collider.h"
#include "game/level_objects/parking_progress_bar.h"
#include "game/level_objects/progress_bar.h"
#include "game/play/game_manager.h"
#include "game/play/ui_manager.h"
#include "game/widgets/bar.h"
#include "game/widgets/i_bar.h"
#include "level_fixture.h"

namespace level_test {
namespace {

using Type = game::ParkingCollider::ColliderType;
constexpr glm::vec4 kGreen{0, 1, 0, 1};
constexpr glm::vec4 kFirstColour{1, 1, 0, 1};   // the marker's colour in the level data
// The bar reads 1 as soon as the fill starts and gains one per wait, so it reaches 100 after 99
// waits (198 frames) and the fill ends on the 101st wait, at frame 202.
constexpr int kFillFrames = 202;   // 101 waits of two 1/60 s frames each

// A bay with its two zones and a HUD bar, all parts as the level data wires them; the
// vehicle's ends and body are loose colliders whose entries are delivered by hand.
class ParkingTest : public LevelFixture {
protected:
    // Order matters here: `parking` must be set before zone() runs, because zone() stores that
    // pointer in the new collider. References are wired before the first frame, so the components
    // find them set when they start.
    ParkingTest() {
        gameManager = &make("GameManager").addComponent<game::GameManager>();
        Object& hud = make("HUD");
        auto& ui = hud.addComponent<game::UIManager>();
        Object& barObject = make("Parking Bar", &hud);
        bar = &barObject.addComponent<game::iBar>();
        bar->currentBar.reset(&make("Fill", &barObject));
        progress = &barObject.addComponent<game::ParkingProgressBar>();
        progress->gameManager.reset(gameManager);
        progress->progressBar.reset(bar);
        ui.parkingProgessBar.reset(&barObject);

        Object& bay = make("Bay");
        parking = &bay.addComponent<game::Parking>();
        marker = &make("Marker", &bay).addComponent<SpriteRenderer>();
        marker->color = kFirstColour;
        parking->parkingImage.reset(marker);
        front = &zone(bay, "Front", Type::front);
        rear = &zone(bay, "Rear", Type::rear);

        nose = &collider("Nose", "Car Front Collider");
        tail = &collider("Tail", "Car Rear Collider");
        body = &collider("Body", "Body Collider");
        engine.frame();   // the UI manager hides the bar before the first frame
    }
    Object& zone(Object& bay, const std::string& name, Type type) {
        Object& z = make(name, &bay);
        auto& pc = z.addComponent<game::ParkingCollider>();
        pc.colliderType = type;
        pc.parking.reset(parking);
        return z;
    }
    // Reads the bar object's own active flag, so the state of its HUD parent plays no part.
    bool barShown() const { return progress->object().activeSelf(); }
    // Nose first, then tail: the second entry finds the front flag already up and triggers the
    // detection within the call, with no frame in between.
    void park() {
        enter(*front, *nose);
        enter(*rear, *tail);
    }

    game::GameManager* gameManager = nullptr;
    game::iBar* bar = nullptr;
    game::ParkingProgressBar* progress = nullptr;
    game::Parking* parking = nullptr;
    SpriteRenderer* marker = nullptr;
    Object* front = nullptr;
    Object* rear = nullptr;
    Collider* nose = nullptr;
    Collider* tail = nullptr;
    Collider* body = nullptr;
};

TEST_F(ParkingTest, BarIsHiddenAtLevelStart) {
    EXPECT_FALSE(barShown());
    EXPECT_EQ(bar->currentValue, 0);
}

// One flag alone must leave both the bar and the marker untouched.
TEST_F(ParkingTest, NoseInTailOutIsNotParked) {
    enter(*front, *nose);
    EXPECT_TRUE(parking->frontTriger);
    EXPECT_FALSE(parking->rearTriger);
    EXPECT_FALSE(barShown());
    EXPECT_EQ(marker->color, kFirstColour);
}

TEST_F(ParkingTest, TailEnteringCompletesTheDetectionAndTheFillCompletesTheLevel) {
    park();
    EXPECT_EQ(marker->color, kGreen);
    EXPECT_TRUE(barShown());
    EXPECT_EQ(bar->currentValue, 1);
    // One frame short of the end the bar still reads 100, which pins completion to exactly frame
    // 202 and not merely to some time before it.
    engine.runFrames(kFillFrames - 1);
    EXPECT_FALSE(gameManager->levelComplete);
    EXPECT_EQ(bar->currentValue, 100);
    engine.frame();
    EXPECT_TRUE(gameManager->levelComplete);
    EXPECT_FALSE(barShown());
    // The end of a fill resets both the widget's value and the component's own counter, so that a
    // later fill starts from the beginning.
    EXPECT_EQ(bar->currentValue, 0);
    EXPECT_EQ(readField(*progress, "barValue"), 0);
}

TEST_F(ParkingTest, WrongEndsAndOtherCollidersChangeNothing) {
    struct Case {
        const char* what;
        Collider* inFront;
        Collider* inRear;
    };
    // The first case swaps the ends, tail in front and nose in rear; the second puts the body
    // collider in both zones. Both are driven out again so that the second case starts with empty
    // zones.
    for (auto [what, inFront, inRear] : {Case{"backed in", tail, nose}, Case{"body", body, body}}) {
        enter(*front, *inFront);
        enter(*rear, *inRear);
        EXPECT_FALSE(parking->frontTriger) << what;
        EXPECT_FALSE(parking->rearTriger) << what;
        EXPECT_FALSE(barShown()) << what;
        exit(*front, *inFront);
        exit(*rear, *inRear);
    }
    EXPECT_EQ(marker->color, kFirstColour);
}

// Detection is a one-time start: the exits at frame 20 drop both flags, yet the fill runs on for
// the remaining 182 frames and the marker stays green.
TEST_F(ParkingTest, DrivingOutAfterDetectionStillCompletes) {
    park();
    engine.runFrames(20);
    exit(*front, *nose);
    exit(*rear, *tail);
    EXPECT_FALSE(parking->frontTriger);
    EXPECT_FALSE(parking->rearTriger);
    engine.runFrames(kFillFrames - 20);
    EXPECT_TRUE(gameManager->levelComplete);
    EXPECT_EQ(marker->color, kGreen);
}

TEST_F(ParkingTest, ReEntryDetectsAgainWithoutRestartingTheFill) {
    park();
    engine.runFrames(40);
    float before = bar->currentValue;
    // Repainting the marker by hand makes the second detection visible, since it would otherwise
    // be green already.
    marker->color = kFirstColour;
    exit(*rear, *tail);
    enter(*rear, *tail);
    EXPECT_EQ(marker->color, kGreen);
    EXPECT_EQ(bar->currentValue, before);
    // The total is still 202 frames from the first detection. A restarted fill would need 202 more
    // from here, and a second one alongside it would finish early.
    engine.runFrames(kFillFrames - 40);
    EXPECT_TRUE(gameManager->levelComplete);
}

TEST_F(ParkingTest, PauseHoldsTheFill) {
    park();
    engine.runFrames(30);
    // The comparison is exact because no step at all may be taken while the time scale is 0; the
    // 172 frames left then finish the fill.
    float held = bar->currentValue;
    engine.time().setTimeScale(0);
    engine.runFrames(120);
    EXPECT_EQ(bar->currentValue, held);
    engine.time().setTimeScale(1);
    engine.runFrames(kFillFrames - 30);
    EXPECT_TRUE(gameManager->levelComplete);
}

// Two fills running at once advance the same counter. After 102 frames a single fill would have
// made 51 of its 101 waits; with two of them the level is already complete.
TEST_F(ParkingTest, ShowProgressDuringAFillDoublesItsPace) {
    park();
    engine.runFrames(2);
    progress->ShowProgress(nullptr);
    engine.runFrames(100);
    EXPECT_TRUE(gameManager->levelComplete);
    EXPECT_FALSE(barShown());
}

TEST_F(ParkingTest, ADetectionAfterTheEndFillsAndRaisesTheFlagAgain) {
    park();
    engine.runFrames(kFillFrames);
    // Lowered by hand so that the last check can only pass if the second fill raises it again.
    // Only the tail leaves and returns, as the front flag is still up.
    gameManager->levelComplete = false;
    exit(*rear, *tail);
    enter(*rear, *tail);
    EXPECT_TRUE(barShown());
    engine.runFrames(kFillFrames);
    EXPECT_TRUE(gameManager->levelComplete);
}

TEST_F(ParkingTest, CheckParkingFromLevelDataNeedsBothEnds) {
    EXPECT_EQ(callOp(*parking, "CheckParking", {}), "");
    EXPECT_FALSE(barShown());
    // Setting the flags directly starts nothing; the detection waits for the CheckParking call.
    parking->frontTriger = parking->rearTriger = true;
    EXPECT_EQ(callOp(*parking, "CheckParking", {}), "");
    EXPECT_TRUE(barShown());
}

// Skips the flag test that CheckParking makes: both flags are down here and the detection still
// runs.
TEST_F(ParkingTest, VehicleIsParkedFromLevelDataDetectsWhateverTheFlags) {
    EXPECT_EQ(callOp(*parking, "VehicleIsParked", {}), "");
    EXPECT_EQ(marker->color, kGreen);
    EXPECT_TRUE(barShown());
    EXPECT_EQ(bar->currentValue, 1);
}

// This bar differs from the parking bar in three ways: it stays at 0 until ShowProgress is called,
// it draws the value 101, and its end leaves levelComplete alone.
TEST_F(ParkingTest, TaskBarFillsOnlyOnRequestDrawsEveryValueAndOnlyHides) {
    Object& taskBarObject = make("Task Bar");
    auto& widget = taskBarObject.addComponent<game::Bar>();
    Object& fill = make("Fill", &taskBarObject);
    widget.Bar1.reset(&fill);
    auto& taskBar = taskBarObject.addComponent<game::ProgressBar>();
    taskBar.bar.reset(&widget);
    taskBar.gameManager.reset(gameManager);
    engine.runFrames(10);
    EXPECT_EQ(readField(taskBar, "barValue"), 0);
    taskBar.ShowProgress(nullptr);
    // The fill's x scale is the value divided by 100, so the first value, 1, gives 0.01. After 200
    // frames, 100 waits have brought it to 101, hence 1.01 below.
    EXPECT_FLOAT_EQ(fill.transform().localScale().x, 0.01f);
    engine.runFrames(kFillFrames - 2);
    EXPECT_FLOAT_EQ(fill.transform().localScale().x, 1.01f);   // 101 is drawn here
    engine.runFrames(2);
    EXPECT_FALSE(taskBarObject.activeSelf());
    EXPECT_FLOAT_EQ(fill.transform().localScale().x, 0);
    EXPECT_FALSE(gameManager->levelComplete);
}

}  // namespace
}  // namespace level_test
