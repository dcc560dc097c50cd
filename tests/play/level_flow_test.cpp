/*
 * Steps the small two-level scene frame by frame and checks how a level runs: which level and
 * vehicle the stored numbers pick, how countdown, health and completion settle the outcome, and
 * how pausing and leaving work. A test opens the scene, changes GameManager through its fields or
 * methods, runs frames, then reads status, labels, prefs and log lines. Setting levelComplete or
 * gameOver does not change the status by itself; the next frame does. Loops over cases call
 * TearDown() after each round, so the old engine and its save folder are gone before the next
 * launch.
 */
#include <cmath>

#include "engine/ui/button.h"
#include "engine/vehicle/car_controller.h"
#include "game/garage/game_economy.h"
#include "level_scene.h"

namespace play_test {
namespace {

using Status = game::LevelManager::LevelStatus;
// Equal to one engine step, so a time left of kFrame is used up by a single frame to exactly 0.0f,
// which is compared without tolerance.
constexpr float kFrame = 1.0f / 60.0f;

using LevelFlowTest = LevelScene;

TEST_F(LevelFlowTest, SetUpActivatesTheStoredLevelAndVehicleOnItsSpawnPoint) {
    struct Case {
        std::map<std::string, int> prefs;
        const char *level, *otherLevel, *car, *otherCar;
        glm::vec3 spawn;
        float limit;
    };
    const Case cases[] = {
        {{}, "Levels/Level 1", "Levels/Level 2", "Car 1", "Car 2", {0, 0.5f, -10}, 125.9f},
        {{{"Level", 2}, {"Vehicle", 2}}, "Levels/Level 2", "Levels/Level 1", "Car 2", "Car 1", {20, 0.5f, 0}, 60},
    };
    for (const auto& c : cases) {
        open(c.prefs);
        EXPECT_TRUE(active(c.level) && active(c.car)) << c.level;
        EXPECT_FALSE(active(c.otherLevel) || active(c.otherCar)) << c.level;
        EXPECT_EQ(gm().vehicle.get(), &object(c.car));
        EXPECT_EQ(gm().levelManager.get(), object(c.level).getComponent<game::LevelManager>());
        EXPECT_TRUE(gm().playerCarController->canControl);
        EXPECT_FLOAT_EQ(gm().time, c.limit);
        glm::vec3 at = object(c.car).transform().position();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(at[i], c.spawn[i], 1e-4) << c.level;
        frames(1);
        EXPECT_EQ(level().playerCurrentHealth, level().playerTotalHealth) << "full health before the first frame";
        TearDown();
    }
}

TEST_F(LevelFlowTest, StoredNumbersOutsideTheListsAreClampedWithOneLogLine) {
    struct Case {
        int level, vehicle;
        const char *levelShown, *carShown, *line;
    };
    // Clamping goes to the nearer end of 1..2: 7 becomes 2, while 0 and -4 become 1. One number in
    // each row is valid, so only the other may log.
    const Case cases[] = {
        {7, 1, "Levels/Level 2", "Car 1", "Stored \"Level\" 7 is outside 1..2; using 2"},
        {0, 1, "Levels/Level 1", "Car 1", "Stored \"Level\" 0 is outside 1..2; using 1"},
        {1, -4, "Levels/Level 1", "Car 1", "Stored \"Vehicle\" -4 is outside 1..2; using 1"},
        {1, 9, "Levels/Level 1", "Car 2", "Stored \"Vehicle\" 9 is outside 1..2; using 2"},
    };
    for (const auto& c : cases) {
        open({{"Level", c.level}, {"Vehicle", c.vehicle}});
        EXPECT_TRUE(active(c.levelShown) && active(c.carShown)) << c.line;
        EXPECT_EQ(engine->log().count(c.line), 1u) << c.line;
        EXPECT_EQ(pref("Level"), c.level) << "the store is left as it was";
        frames(2);
        EXPECT_EQ(status(), Status::Playing);
        TearDown();
    }
}

TEST_F(LevelFlowTest, TestModeAlwaysPlaysLevelOneWithVehicleOne) {
    // Unlike clamping, test mode also overwrites the store: 2 and 2 become 1 and 1. The flag is
    // set in the JSON before the scene loads.
    open({{"Level", 2}, {"Vehicle", 2}},
         [](engine::Json& doc) { componentJson(doc, "GameManager", "GameManager")["testMode"] = true; });
    EXPECT_TRUE(active("Levels/Level 1") && active("Car 1"));
    EXPECT_EQ(pref("Level"), 1);
    EXPECT_EQ(pref("Vehicle"), 1);
}

TEST_F(LevelFlowTest, EmptyListsLogAndTheLevelRunsWithoutCrashing) {
    open({}, [](engine::Json& doc) {
        auto& c = componentJson(doc, "GameManager", "GameManager");
        c["Levels"] = engine::Json::array();
        c["Vehicles"] = engine::Json::array();
    });
    // With no levels there is no LevelManager, so status() and level(), which dereference it,
    // cannot be used here; the log and the null pointer are read instead.
    frames(3);
    EXPECT_TRUE(logged("GameManager.Levels is not set on 'GameManager'"));
    EXPECT_TRUE(logged("GameManager.Vehicles is not set on 'GameManager'"));
    EXPECT_EQ(gm().levelManager.get(), nullptr);
}

TEST_F(LevelFlowTest, TimeReachingExactlyZeroIsTimeUpInThatFrame) {
    open();
    frames(1);
    gm().time = kFrame;
    frames(1);
    EXPECT_EQ(gm().time, 0.0f);
    EXPECT_EQ(status(), Status::TimeUp);
    EXPECT_TRUE(active("Result/Dialogue"));
    EXPECT_TRUE(active("Result/Dialogue/Fail"));
    EXPECT_EQ(text("HUD/Time"), "0:0");
}

TEST_F(LevelFlowTest, CompletionInTheFrameTimeRunsOutIsCompleteAndOpensTheResultOnce) {
    open();
    frames(1);
    // The bonus is the whole seconds taken times this forced number. The limit of 125.9 s counts
    // as 125 and nothing is left, so 125 * 1 joins the earning of 500.
    engine->random().force(1);
    gm().time = kFrame;
    gm().levelComplete = true;
    frames(1);
    EXPECT_EQ(status(), Status::Complete);
    gm().gameOver = true;
    frames(120);
    EXPECT_EQ(status(), Status::Complete);
    EXPECT_EQ(pref("Cash"), 500 + 125) << "paid once: the earning and the whole limit taken";
    EXPECT_EQ(text("Result/Dialogue/Total"), "625");
}

TEST_F(LevelFlowTest, AfterTheOutcomeNeitherCountdownNorChecksRun) {
    open();
    frames(1);
    gm().gameOver = true;
    frames(1);
    ASSERT_EQ(status(), Status::Fail);
    float left = gm().time;
    std::string shown = text("HUD/Time");
    // Set before the frame that settles the outcome, completion would win over gameOver; set after
    // it, the flag must change nothing, because the checks have stopped.
    gm().levelComplete = true;
    frames(60);
    EXPECT_EQ(status(), Status::Fail);
    EXPECT_EQ(gm().time, left);
    EXPECT_EQ(text("HUD/Time"), shown);
    EXPECT_TRUE(gm().playerCarController->canControl) << "control is not taken away";
}

TEST_F(LevelFlowTest, DamageToExactlyZeroHealthFailsUnlessCompletionHoldsFirst) {
    open();
    frames(1);
    // Level 1 starts with health 3. Two hits leave 1 and play goes on; the third sets gameOver
    // inside hitDamage itself, while the status waits for the next frame. Completion is looked at
    // before failure there, so setting it in between still wins.
    gm().hitDamage(1);
    gm().hitDamage(1);
    frames(1);
    EXPECT_EQ(status(), Status::Playing);
    EXPECT_EQ(level().playerCurrentHealth, 1);
    gm().hitDamage(1);
    EXPECT_TRUE(gm().gameOver);
    gm().levelComplete = true;
    frames(1);
    EXPECT_EQ(status(), Status::Complete);
}

TEST_F(LevelFlowTest, HazardHitFreezesTheCountdownAndFailsSevenSecondsLater) {
    open();
    seconds(30);
    gm().hitDamage(1, &object("Levels/Level 1/Cone"));
    EXPECT_EQ(level().playerCurrentHealth, 2);
    std::string frozen = text("HUD/Time");
    float left = gm().time;
    // Seven seconds are 420 frames. 419 must be too few and 421 enough, which leaves one frame of
    // slack on either side for the rounding of the summed steps.
    frames(419);   // just under 7 s
    EXPECT_EQ(status(), Status::Playing);
    EXPECT_EQ(gm().time, left);
    EXPECT_EQ(text("HUD/Time"), frozen) << "the value it had at the hit";
    frames(2);
    EXPECT_EQ(status(), Status::Fail);
    EXPECT_EQ(pref("Cash"), 0);
}

TEST_F(LevelFlowTest, HazardHitAtFullHealthStillFails) {
    open({{"Level", 2}});   // health 1
    frames(1);
    // A plain hit at health 1 sets gameOver within the call. With an object passed, the flag is
    // still false on return and the failure comes from the timer.
    gm().hitDamage(1, &object("Levels/Level 2/View"));
    EXPECT_FALSE(gm().gameOver) << "the close-up does not look at the health";
    seconds(7.1f);
    EXPECT_EQ(status(), Status::Fail);
}

TEST_F(LevelFlowTest, CompletingDuringTheCloseUpStillCounts) {
    open();
    frames(1);
    gm().hitDamage(1, &object("Levels/Level 1/Cone"));
    seconds(3);
    gm().levelComplete = true;
    frames(1);
    EXPECT_EQ(status(), Status::Complete);
    seconds(5);
    EXPECT_EQ(status(), Status::Complete);
}

TEST_F(LevelFlowTest, PauseHoldsTheCountdownAndTheTimedFailure) {
    open();
    frames(60);
    gm().hitDamage(1, &object("Levels/Level 1/Cone"));
    // The failure timer counts scaled time: 3 s before the pause and 3.9 s after it make 6.9 s,
    // short of 7, and 0.2 s more passes it. Frames still run during the 30 s pause but must add
    // nothing.
    seconds(3);
    gm().Pause();
    EXPECT_EQ(engine->time().timeScale, 0.0f);
    EXPECT_TRUE(gm().gamePause);
    EXPECT_TRUE(active("HUD/Pause Panel"));
    seconds(30);
    EXPECT_EQ(status(), Status::Playing);
    gm().Resume();
    EXPECT_EQ(engine->time().timeScale, 1.0f);
    EXPECT_FALSE(active("HUD/Pause Panel"));
    seconds(3.9f);
    EXPECT_EQ(status(), Status::Playing);
    seconds(0.2f);
    EXPECT_EQ(status(), Status::Fail);
}

TEST_F(LevelFlowTest, PausedCountdownStandsStill) {
    open();
    frames(60);
    gm().Pause();
    float left = gm().time;
    frames(600);
    EXPECT_EQ(gm().time, left);
    gm().Resume();
    frames(60);
    EXPECT_NEAR(gm().time, left - 1, 1e-3);
}

TEST_F(LevelFlowTest, LeavingRestoresNormalSpeedStoresTheStateAndLoadsByName) {
    struct Case {
        const char* op;
        const char* scene;
        const char* state;   // null: not written
    };
    const Case cases[] = {{"Restart", "Game Play", nullptr}, {"Home", "Selection", "MainMenu"},
                          {"Next", "Selection", "LevelSelection"}};
    for (const auto& c : cases) {
        open();
        frames(30);
        // Pausing first puts the scale at 0, so reading 1 after the call proves that leaving
        // resets it.
        gm().Pause();
        ASSERT_EQ(engine::callOp(gm(), c.op, {}), "");
        EXPECT_EQ(engine->time().timeScale, 1.0f) << c.op;
        EXPECT_TRUE(active("HUD/Loading")) << c.op;
        frames(1);
        EXPECT_EQ(engine->scene().name(), c.scene) << c.op;
        // The lookup tells a key that was never written from a stored value, which the Restart row
        // depends on.
        auto state = engine->prefs().find("State");
        if (c.state) EXPECT_EQ(engine->prefs().getString("State"), c.state) << c.op;
        else EXPECT_FALSE(state) << c.op;
        TearDown();
    }
}

TEST_F(LevelFlowTest, RestartStartsTheLevelAfresh) {
    open({{"Level", 2}});
    seconds(10);
    // About 50 s are left at this point, so reading 60 afterwards means a new countdown. Level 2
    // comes back because its stored number is still there.
    gm().Restart();
    frames(1);
    EXPECT_FLOAT_EQ(gm().time, 60) << "the new scene has not run a frame yet";
    EXPECT_TRUE(active("Levels/Level 2"));
    EXPECT_EQ(status(), Status::Playing);
}

TEST_F(LevelFlowTest, HealthLabelsShowOnlyWhenAsked) {
    open();
    frames(1);
    EXPECT_EQ(text("HUD/Health"), "-");
    gm().hitDamage(2);
    gm().UpdateUI();
    EXPECT_EQ(text("HUD/Health"), "1");
    EXPECT_EQ(text("HUD/Total Health"), "3");
}

TEST_F(LevelFlowTest, AbsentOptionalLabelsAndLoadingAreSkippedQuietly) {
    open({}, [](engine::Json& doc) {
        auto& c = componentJson(doc, "GameManager", "GameManager");
        c["currentHealthText"] = nullptr;
        c["totalHealthText"] = nullptr;
        c["Loading"] = nullptr;
    });
    frames(1);
    gm().UpdateUI();
    gm().Next();
    frames(1);
    EXPECT_EQ(engine->scene().name(), "Selection");
    // A required field that is not set logs a line with "GameManager." and the field name, as the
    // empty lists do. Finding none shows these three count as optional.
    for (const auto& line : engine->log().lines()) EXPECT_EQ(line.find("GameManager."), std::string::npos) << line;
}

TEST_F(LevelFlowTest, CoinsGoToTheLevelPointsAndCashToTheRunningEarning) {
    open();
    frames(1);
    gm().AddCoin(3);
    gm().AddCoin(2);
    gm().AddCash(40);
    EXPECT_EQ(gm().totalPoints, 5);
    EXPECT_EQ(gm().totalEarning, 40);
    EXPECT_EQ(gm().gameEconomy->TempPoints, 5);
    EXPECT_FALSE(engine->prefs().find("Points")) << "level points are not stored";
}

TEST_F(LevelFlowTest, FollowersTrackTheVehicle) {
    open({{"Vehicle", 2}, {"Level", 2}});
    frames(1);
    glm::vec3 car = object("Car 2").transform().position();
    glm::vec3 shadow = object("Shadow").transform().position();
    EXPECT_NEAR(shadow.x, car.x, 1e-4);
    EXPECT_NEAR(shadow.z, car.z, 1e-4);
    EXPECT_FLOAT_EQ(shadow.y, 30) << "keeps its own height";
    glm::vec3 marker = object("Marker").transform().position();
    EXPECT_NEAR(glm::length(marker - car), 0, 1e-4);
}

TEST_F(LevelFlowTest, InstanceFindsTheSceneManagerOrMakesOne) {
    open();
    EXPECT_EQ(&game::GameManager::Instance(*engine), &gm());
    engine.reset();   // one engine at a time, as in the game
    engine::Engine bare;
    bare.log().setEcho(false);
    // The bare engine's scene has no manager, so this call creates one, and the next must return
    // the same object instead of adding another.
    game::GameManager& made = game::GameManager::Instance(bare);
    EXPECT_EQ(made.object().name(), "gameManager");
    EXPECT_EQ(&game::GameManager::Instance(bare), &made);
}

}  // namespace
}  // namespace play_test
