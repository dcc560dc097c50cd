/*
 * Checks what the result dialogue shows and what a finished level pays. A test plays for a set
 * time, sets the flag or time that ends the level, and runs one frame, in which the outcome, the
 * Cash pref and the unlock are settled. The number labels come later, since they glide to their
 * values over 0.4 s, so tests run more frames before reading them. The random number is forced
 * wherever a pay above zero is checked, as it multiplies the bonus.
 */
#include "engine/audio/audio_source.h"
#include "game/garage/game_economy.h"
#include "game/widgets/text_count_effect.h"
#include "level_scene.h"

namespace play_test {
namespace {

using Status = game::LevelManager::LevelStatus;

class ResultTest : public LevelScene {
protected:
    // Plays level 1 (limit 125.9 s, earning 500) for `played` seconds, then ends it.
    void finish(float played, bool complete, std::map<std::string, int> prefs = {}) {
        // Opens the scene itself, so a loop that calls finish() must call TearDown() before the
        // next round.
        open(prefs);
        seconds(played);
        (complete ? gm().levelComplete : gm().gameOver) = true;
        frames(1);
    }
    int effects(const std::string& path) {
        return static_cast<int>(object(path).getComponentsInChildren<game::TextCountEffect>().size());
    }
    bool playing(const std::string& path) { return object(path).getComponent<engine::AudioSource>()->isPlaying(); }
};

TEST_F(ResultTest, CompletionPaysTheEarningPlusSecondsTakenTimesOneOrTwo) {
    for (int k : {1, 2}) {
        open();
        engine->random().force(k);
        // Stopping at 30.4 s left, away from a whole second, keeps float rounding and the one
        // extra frame from changing the count. The 95 s show as 1 and 35, and the total is 595 or
        // 690.
        seconds(95.5f);   // 30.4 s left: 125 - 30 = 95 whole seconds taken
        gm().levelComplete = true;
        frames(1);
        int total = 500 + 95 * k;
        EXPECT_EQ(pref("Cash"), total) << k;
        EXPECT_EQ(gm().gameEconomy->Earning, total) << k;
        seconds(0.5f);   // the glides take 0.4 s
        EXPECT_EQ(text("Result/Dialogue/Earning"), "500") << k;
        EXPECT_EQ(text("Result/Dialogue/Bonus"), std::to_string(95 * k)) << k;
        EXPECT_EQ(text("Result/Dialogue/Total"), std::to_string(total)) << k;
        EXPECT_EQ(text("Result/Dialogue/Minutes"), "1") << k;
        EXPECT_EQ(text("Result/Dialogue/Seconds"), "35") << k;
        EXPECT_EQ(text("Result/Dialogue/Level No"), "1") << k;
        EXPECT_EQ(effects("Result/Dialogue"), 0) << "each glide removes itself";
        TearDown();
    }
}

TEST_F(ResultTest, CompletedPanelAndSound) {
    finish(10, true);
    EXPECT_TRUE(active("Result/Dialogue"));
    EXPECT_TRUE(active("Result/Dialogue/Complete"));
    EXPECT_FALSE(active("Result/Dialogue/Fail"));
    EXPECT_TRUE(playing("Result/Complete Sound"));
    EXPECT_FALSE(playing("Result/Fail Sound"));
}

TEST_F(ResultTest, FailAndTimeUpPayNothingAndKeepTheLabelsSceneText) {
    struct Case {
        const char* name;
        std::function<void(game::GameManager&)> end;
        Status status;
    };
    const Case cases[] = {{"fail", [](game::GameManager& g) { g.gameOver = true; }, Status::Fail},
                          {"time-up", [](game::GameManager& g) { g.time = 0; }, Status::TimeUp}};
    for (const auto& c : cases) {
        open({{"Level", 1}, {"UnlockedLevels", 1}});
        seconds(20);
        c.end(gm());
        frames(1);
        EXPECT_EQ(status(), c.status) << c.name;
        // pref() falls back to -1, so 0 here is a stored Cash value and not a missing key.
        EXPECT_EQ(pref("Cash"), 0) << c.name;
        EXPECT_EQ(pref("UnlockedLevels"), 1) << c.name;
        EXPECT_TRUE(active("Result/Dialogue/Fail")) << c.name;
        EXPECT_FALSE(active("Result/Dialogue/Complete")) << c.name;
        EXPECT_TRUE(playing("Result/Fail Sound")) << c.name;
        // One second outlasts the 0.4 s glides, so a dash still in place shows that none was
        // started.
        seconds(1);
        for (const char* label : {"Earning", "Bonus", "Total"})
            EXPECT_EQ(text(std::string("Result/Dialogue/") + label), "-") << c.name << " " << label;
        TearDown();
    }
}

TEST_F(ResultTest, TimeUpTakesTheWholeLimit) {
    open();
    frames(1);
    gm().time = 0.2f;
    // Twelve steps of 1/60 s make 0.2 s, and the thirteenth covers rounding. The whole limit
    // counts as 125 s, shown as 2 and 5 without a leading zero.
    frames(13);
    ASSERT_EQ(status(), Status::TimeUp);
    seconds(0.5f);
    EXPECT_EQ(text("Result/Dialogue/Minutes"), "2");
    EXPECT_EQ(text("Result/Dialogue/Seconds"), "5");
}

TEST_F(ResultTest, UnlockRaisesOnlyTheHighestUnlockedLevelNeverPastTheCount) {
    struct Case {
        std::map<std::string, int> prefs;
        int unlockedAfter;   // -1: never written
    };
    // The rule goes by the stored numbers, not by the level on screen: an empty store plays level
    // 1 but unlocks nothing, and a stored 5 plays level 2 yet stays 5.
    const Case cases[] = {
        {{{"Level", 1}, {"UnlockedLevels", 1}}, 2},   // the highest unlocked: one more
        {{{"Level", 1}}, 2},                          // nothing stored reads as one unlocked
        {{{"Level", 1}, {"UnlockedLevels", 2}}, 2},   // an earlier level: nothing
        {{{"Level", 2}, {"UnlockedLevels", 2}}, 2},   // the last level: nothing
        {{}, -1},                                     // "Level" unread by the rule reads 0
        {{{"Level", 5}, {"UnlockedLevels", 5}}, 5},   // a stale store beyond the count: nothing
    };
    for (const auto& c : cases) {
        finish(10, true, c.prefs);
        EXPECT_EQ(pref("UnlockedLevels"), c.unlockedAfter) << testing::PrintToString(c.prefs);
        TearDown();
    }
}

TEST_F(ResultTest, AbsentLabelsAreSkippedAndThePayStillHappens) {
    open({}, [](engine::Json& doc) {
        auto& c = componentJson(doc, "Result", "LevelCompleteDialogue");
        for (const char* field : {"levelNoText", "timeSecText", "earningText", "bonusText", "totalText"}) c[field] = nullptr;
    });
    engine->random().force(2);
    seconds(30.5f);   // 95.4 s left: 30 taken
    gm().levelComplete = true;
    frames(1);
    // 500 + 30 * 2: the pay does not depend on the labels that would show it.
    EXPECT_EQ(pref("Cash"), 560);
    seconds(1);
    EXPECT_EQ(text("Result/Dialogue/Minutes"), "-") << "minutes glide only with the seconds label too";
    EXPECT_EQ(effects("Result/Dialogue"), 0);
}

}  // namespace
}  // namespace play_test
