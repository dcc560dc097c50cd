/*
 * Tests the result panel shown after a level: its texts, the outcome panel that grows, the stars
 * and the unlocking of levels. A test stores the outcome in the prefs, builds the panel inactive,
 * activates it and runs frames while the animations play. The panel reads the prefs when it is
 * shown, so they have to be set before that. Clearing the scene between cases destroys the old
 * panel but not the prefs, so each case writes the keys it depends on.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_module.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/tween/tween_module.h"
#include "engine/ui/text.h"
#include "game/play/game_over.h"
#include "game/play/game_over_stars.h"

namespace {

// The second result panel built in code: three outcome panels and three stars at zero
// scale, a next button, two sounds and three labels.
class GameOverTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.log().setEcho(false);
        engine::installTween(engine);
        engine::installAudio(engine);
    }
    // Inactive and at zero scale, so a test can tell a panel that was switched on from one that
    // has also grown.
    engine::Object& hidden(engine::Object& parent, const char* name) {
        engine::Object& o = parent.addChild(name);
        o.transform().setLocalScale(glm::vec3(0));
        o.setActive(false);
        return o;
    }
    engine::Text& label(engine::Object& parent, const char* name) {
        auto& t = parent.addChild(name).addComponent<engine::Text>();
        // A text the panel would not write itself, so a "0" found later was really put there.
        t.text = "-";
        return t;
    }
    engine::AudioSource& sound(engine::Object& parent, const char* name) {   // silent: no clip
        return parent.addChild(name).addComponent<engine::AudioSource>();
    }
    // The root is switched off before the component is added, so the panel cannot start until its
    // references are filled in. The scene owns the result: clearing the scene leaves both the
    // returned reference and `stars` dangling until the next call.
    game::GameOver& panel() {
        engine::Object& root = engine.scene().createObject("Result");
        root.setActive(false);
        auto& g = root.addComponent<game::GameOver>();
        g.LevelClear = &hidden(root, "Clear");
        g.levelFailed = &hidden(root, "Failed");
        g.TimeUp = &hidden(root, "Time Up");
        g.NextButton = &root.addChild("Next");
        g.LevelCompleteSound = &sound(root, "Complete Sound");
        g.LevelFailedSound = &sound(root, "Failed Sound");
        engine::Object& starsObject = root.addChild("Stars");
        stars = &starsObject.addComponent<game::GameOverStars>();
        stars->Star1 = &hidden(starsObject, "1");
        stars->Star2 = &hidden(starsObject, "2");
        stars->Star3 = &hidden(starsObject, "3");
        // `hidden` switched the stars off; here they are active again and only their zero scale
        // hides them, which is why the tests count them by scale.
        stars->Star1->setActive(true);
        stars->Star2->setActive(true);
        stars->Star3->setActive(true);
        stars->StarSound = &sound(starsObject, "Star Sound");
        g.Stars = &starsObject;
        g.EarningText = &label(root, "Earning");
        g.PointsText = &label(root, "Points");
        g.TimeText = &label(root, "Time");
        return g;
    }
    void show(game::GameOver& g) {
        g.object().setActive(true);
        // One frame lets the activated panel run its start.
        engine.frame();
    }
    float scale(const engine::ObjectRef& o) { return o->transform().localScale().x; }
    int starsShown() {
        // Each comparison adds 0 or 1. A star still growing is not counted, so tests wait for the
        // animation before they ask.
        return (scale(stars->Star1) > 0.99f) + (scale(stars->Star2) > 0.99f) + (scale(stars->Star3) > 0.99f);
    }
    engine::Engine engine;
    game::GameOverStars* stars = nullptr;
};

TEST_F(GameOverTest, NothingStoredShowsZeroesAndNoOutcome) {
    auto& g = panel();
    show(g);
    // One second, long enough for an outcome panel to appear if one were wrongly chosen.
    engine.runFrames(60);
    EXPECT_EQ(g.EarningText->text, "0");
    EXPECT_EQ(g.PointsText->text, "0");
    EXPECT_EQ(g.TimeText->text, "0 : 0");
    for (auto* p : {&g.LevelClear, &g.levelFailed, &g.TimeUp}) EXPECT_FALSE((*p)->activeSelf());
    EXPECT_TRUE(g.NextButton->activeSelf());
}

TEST_F(GameOverTest, FailedOrTimedOutGrowsItsPanelAndHidesNext) {
    struct Case {
        const char* status;
        // A pointer to member, because the panel object is only built inside the loop, after the
        // table.
        engine::ObjectRef game::GameOver::*panel;
    };
    for (auto [status, member] : {Case{"GameOver", &game::GameOver::levelFailed}, Case{"TimeUp", &game::GameOver::TimeUp}}) {
        engine.scene().clear();
        engine.prefs().setString("LevelStatus", status);
        engine.prefs().setInt("LevelTime", 125);
        engine.prefs().setInt("LevelEarning", 640);
        auto& g = panel();
        show(g);
        const engine::ObjectRef& shown = g.*member;
        EXPECT_TRUE(shown->activeSelf()) << status;
        EXPECT_FALSE(g.NextButton->activeSelf()) << status;
        // 125 s is 2 * 60 + 5; the seconds are not padded with a zero.
        EXPECT_EQ(g.TimeText->text, "2 : 5") << status;
        EXPECT_EQ(g.EarningText->text, "640") << status;
        engine.runFrames(5);   // within the 0.1 s delay
        EXPECT_FLOAT_EQ(scale(shown), 0) << status;
        engine.runFrames(12);
        EXPECT_FLOAT_EQ(scale(shown), 1) << status;
    }
}

TEST_F(GameOverTest, ClearedShowsStarsForThePointsAndUnlocksUpToLevelTen) {
    struct Case {
        int level, unlocked, points, unlockedAfter, stars;
    };
    // A level past the unlocked count still unlocks just one more.
    const Case cases[] = {{3, 3, 5, 4, 2}, {3, 5, 8, 5, 3}, {5, 2, 2, 3, 1}, {9, 9, 2, 10, 1}, {10, 10, 7, 10, 0}};
    for (const auto& c : cases) {
        engine.scene().clear();
        engine.prefs().setString("LevelStatus", "LevelClear");
        engine.prefs().setInt("Level", c.level);
        engine.prefs().setInt("UnlockedLevels", c.unlocked);
        engine.prefs().setInt("LevelPoints", c.points);
        auto& g = panel();
        show(g);
        EXPECT_EQ(engine.prefs().getInt("UnlockedLevels"), c.unlockedAfter) << c.level;
        EXPECT_TRUE(g.LevelClear->activeSelf());
        EXPECT_TRUE(g.NextButton->activeSelf());
        // 1.5 s, enough for the stars to finish growing one after another.
        engine.runFrames(90);
        EXPECT_EQ(starsShown(), c.stars) << c.points << " points";
        EXPECT_FLOAT_EQ(scale(g.LevelClear), 1);
    }
}

TEST_F(GameOverTest, StarsForEveryPointsValue) {
    auto& g = panel();
    g.object().setActive(true);
    struct Case {
        int points, stars;
    };
    // More points do not always mean more stars: 2 gives one star but 3 gives none, 6 gives two
    // but 7 gives none. From 8 on there are three.
    const Case cases[] = {{-1, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 0}, {4, 2}, {6, 2}, {7, 0}, {8, 3}, {50, 3}};
    for (auto [points, expected] : cases) {
        // The same stars serve all cases. Without the reset the star earned with 2 points would
        // still be counted for 3 points.
        for (auto* s : {&stars->Star1, &stars->Star2, &stars->Star3}) (*s)->transform().setLocalScale(glm::vec3(0));
        stars->ShowStars(points);
        engine.runFrames(90);
        EXPECT_EQ(starsShown(), expected) << points;
    }
}

TEST_F(GameOverTest, StarsGrowOneAfterAnother) {
    auto& g = panel();
    g.object().setActive(true);
    stars->ShowStars(8);
    // At 0.5 s star 1 is 0.2 s into its 0.3 s of growth, so its scale lies strictly between 0 and
    // 1.
    engine.runFrames(30);   // 0.5 s: star 1 (0.3..0.6) growing, the others waiting
    EXPECT_GT(scale(stars->Star1), 0);
    EXPECT_LT(scale(stars->Star1), 1);
    EXPECT_FLOAT_EQ(scale(stars->Star2), 0);
    engine.runFrames(10);   // 0.67 s: star 2 (0.6..0.9) growing
    EXPECT_FLOAT_EQ(scale(stars->Star1), 1);
    EXPECT_GT(scale(stars->Star2), 0);
    EXPECT_FLOAT_EQ(scale(stars->Star3), 0);
}

// The handlers are called directly on a panel that was never shown. Only the step from level 4 to
// 5 is checked; the other two just have to return without a crash.
TEST_F(GameOverTest, ButtonsLoadTheirScenesAndNextAdvancesTheLevel) {
    engine.prefs().setInt("Level", 4);
    auto& g = panel();
    g.NextLevel();
    EXPECT_EQ(engine.prefs().getInt("Level"), 5);
    g.MainMenu();
    g.RestartLevel();
    SUCCEED() << "loads are requested by name; the scene list decides the rest";
}

}  // namespace
