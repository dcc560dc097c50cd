/*
 * Checks that the game economy keeps its counters, its text labels and the engine's stored
 * preferences in step. economy() builds the component with six labels and runs one frame, and that
 * start is when the store is read, so a test that wants stored values sets them before the call.
 * Cash, gold, points and stars are written through to the store, while the two temporary counters
 * live in the component alone. The fixture's engine outlives a cleared scene, which lets one test
 * play several scenes against the same store.
 */
#include <climits>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/garage/game_economy.h"
#include "game/garage/garage_types.h"

namespace {
using engine::Text;
using game::GameEconomy;

class EconomyTest : public ::testing::Test {
protected:
    // Runs before each test, so registering the garage types has to bear repetition when the tests
    // share a process.
    void SetUp() override {
        game::registerGarageTypes();
        engine.log().setEcho(false);
    }
    // An economy with every label, started as a scene's would be.
    GameEconomy& economy() {
        engine::Object& o = engine.scene().createObject("Economy");
        auto& e = o.addComponent<GameEconomy>();
        e.EarningText = &label(o, "Cash");
        e.GoldText = &label(o, "Gold");
        e.PointsText = &label(o, "Points");
        e.StarText = &label(o, "Star");
        e.TempEarningText = &label(o, "TempEarning");
        e.TempPointsText = &label(o, "TempPoints");
        // The component starts during this frame; before it the counters and labels do not yet
        // hold the stored values.
        engine.frame();
        return e;
    }
    Text& label(engine::Object& parent, const char* name) {
        auto& t = parent.addChild(name).addComponent<Text>();
        // A placeholder that is no number: a label that later reads "0" must have been written by
        // the economy, not left as it was built.
        t.text = "scene text";
        return t;
    }
    std::string shown(GameEconomy& e, const char* name) {
        return e.object().findChild(name)->getComponent<Text>()->text;
    }
    // Calls a method by its reflected name with one int, and returns the problem text, which is
    // empty on success. The span points at the local arg, which lives until the call is over.
    std::string call(GameEconomy& e, const char* op, int value) {
        engine::Arg arg = value;
        return engine::callOp(e, op, std::span<const engine::Arg>(&arg, 1));
    }
    engine::Engine engine;
};

TEST_F(EconomyTest, FreshInstallStartsAtZeroEverywhere) {
    GameEconomy& e = economy();
    for (const char* name : {"Cash", "Gold", "Points", "Star", "TempEarning", "TempPoints"})
        EXPECT_EQ(shown(e, name), "0") << name;
    EXPECT_FALSE(engine.prefs().find("Cash")) << "reading writes nothing";
}

TEST_F(EconomyTest, StartReadsTheStoreAndZeroesTheLevelCounters) {
    engine.prefs().setInt("Cash", 500);
    engine.prefs().setInt("Gold", 7);
    engine.prefs().setInt("Points", -3);
    engine.prefs().setInt("Star", 2);
    GameEconomy& e = economy();
    EXPECT_EQ(e.Earning, 500);
    EXPECT_EQ(shown(e, "Cash"), "500");
    EXPECT_EQ(shown(e, "Gold"), "7");
    EXPECT_EQ(shown(e, "Points"), "-3");
    EXPECT_EQ(shown(e, "Star"), "2");
    EXPECT_EQ(e.TempEarning, 0);
    EXPECT_EQ(e.TempPoints, 0);
}

// Every stored change is in the store when the call returns; a refused one changes nothing.
struct StoredCase {
    const char* op;
    const char* key;
    const char* label;
    int before;
    int value;
    int after;
};
// Each row is one call on a fresh economy. In the wrapping row, -2147483000 - 1000 is -2147484000,
// which in 32 bits becomes 2147483296; that is not below zero, so the subtraction is accepted.
// Refusal therefore depends on the wrapped result, not on the balance before it.
constexpr StoredCase kStored[] = {
    {"AddEarning", "Cash", "Cash", 0, 150, 150},
    {"SubtractEarning", "Cash", "Cash", 500, 500, 0},               // exactly all of it
    {"SubtractEarning", "Cash", "Cash", 500, 501, 500},             // refused
    {"SubtractEarning", "Cash", "Cash", 10, -5, 15},                // a negative price adds
    {"SubtractEarning", "Cash", "Cash", 0, INT_MIN, 0},             // 0 - INT_MIN wraps below zero: refused
    {"SubtractEarning", "Cash", "Cash", -2147483000, 1000, 2147483296},   // 32-bit wrap, as the store's ints
    {"AddEarning", "Cash", "Cash", INT_MAX - 1, 5, INT_MAX},        // stays at the top, never wraps
    {"AddEarning", "Cash", "Cash", 100, -250, -150},                // additions have no lower limit
    {"AddGold", "Gold", "Gold", 3, 2, 5},
    {"SubtractGold", "Gold", "Gold", 4, 5, 4},                      // one more than there is
    {"SubtractGold", "Gold", "Gold", 4, 4, 0},
    {"AddPoints", "Points", "Points", 1, 9, 10},
    {"SubtractPoints", "Points", "Points", 10, 9, 1},
    {"SubtractPoints", "Points", "Points", 8, 9, 8},
    {"AddStar", "Star", "Star", 0, 3, 3},
    {"SubtractStar", "Star", "Star", 3, 1, 2},
    {"SubtractStar", "Star", "Star", 0, 1, 0},
};

TEST_F(EconomyTest, StoredCurrenciesWriteThroughAndRefuseOverdrafts) {
    for (const StoredCase& c : kStored) {
        SCOPED_TRACE(std::string(c.op) + "(" + std::to_string(c.value) + ") from " + std::to_string(c.before));
        // The preferences survive the clear, so the row's key is set again before economy() starts
        // a component that reads it.
        engine.scene().clear();
        engine.prefs().setInt(c.key, c.before);
        GameEconomy& e = economy();
        ASSERT_EQ(call(e, c.op, c.value), "");
        // The fallback of -1 is no row's expected result, so a key missing from the store fails
        // here instead of passing as 0.
        EXPECT_EQ(engine.prefs().getInt(c.key, -1), c.after);
        EXPECT_EQ(shown(e, c.label), std::to_string(c.after));
    }
}

TEST_F(EconomyTest, LevelCountersNeverTouchTheStore) {
    struct Case {
        const char* op;
        int value;
        int tempEarning, tempPoints;
    };
    constexpr Case kCases[] = {
        {"AddTempPoints", 1, 0, 1},  {"AddTempPoints", 2, 0, 3},      {"SubtractTempPoints", 4, 0, 3},
        {"SubtractTempPoints", 3, 0, 0}, {"AddTempEarning", 40, 40, 0}, {"SubtractTempEarning", 41, 40, 0},
        {"SubtractTempEarning", 15, 25, 0},
    };
    // One economy serves the whole table, so the rows build on each other: points go 1, 3, stay 3
    // when 4 is refused, then 0; earnings go 40, stay 40 when 41 is refused, then 25.
    GameEconomy& e = economy();
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.op) + "(" + std::to_string(c.value) + ")");
        ASSERT_EQ(call(e, c.op, c.value), "");
        EXPECT_EQ(e.TempEarning, c.tempEarning);
        EXPECT_EQ(e.TempPoints, c.tempPoints);
        EXPECT_EQ(shown(e, "TempEarning"), std::to_string(c.tempEarning));
        EXPECT_EQ(shown(e, "TempPoints"), std::to_string(c.tempPoints));
        EXPECT_EQ(shown(e, "Cash"), "0");
    }
    for (const char* key : {"Cash", "Gold", "Points", "Star", "TempEarning", "TempPoints"})
        EXPECT_FALSE(engine.prefs().find(key)) << key;
}

TEST_F(EconomyTest, AbsentLabelsAreSkippedAndTheRestStillWritten) {
    engine::Object& o = engine.scene().createObject("Economy");
    auto& e = o.addComponent<GameEconomy>();
    e.GoldText = &label(o, "Gold");
    e.TempPointsText = &label(o, "TempPoints");
    engine.frame();
    e.AddGold(12);
    // There is no cash label here, so the store is the place to see that the 30 was counted.
    e.AddEarning(30);
    e.AddTempPoints(1);
    EXPECT_EQ(shown(e, "Gold"), "12");
    EXPECT_EQ(shown(e, "TempPoints"), "1");
    EXPECT_EQ(engine.prefs().getInt("Cash"), 30);
}

TEST_F(EconomyTest, ANewSceneRereadsTheStoreAndDropsTheLevelCounters) {
    GameEconomy& first = economy();
    first.AddEarning(150);
    first.AddTempPoints(5);
    first.TempEarning = 99;
    // After the clear, first must not be used again; the second economy can learn of the 150 from
    // the store alone.
    engine.scene().clear();
    GameEconomy& second = economy();
    EXPECT_EQ(second.Earning, 150);
    EXPECT_EQ(second.TempPoints, 0);
    EXPECT_EQ(second.TempEarning, 0);
}

TEST_F(EconomyTest, ACounterChangedDirectlyShowsAfterUpdateUI) {
    GameEconomy& e = economy();
    e.TempPoints += 5;
    EXPECT_EQ(shown(e, "TempPoints"), "0");
    e.UpdateUI();
    EXPECT_EQ(shown(e, "TempPoints"), "5");
}

}  // namespace
