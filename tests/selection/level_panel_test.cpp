/*
 * Drives the level panel through the fixture and checks which level is selected, which page shows,
 * what is locked and what gets stored. A test builds its pages, opens the menu with show() and an
 * optional unlock count, then acts through buttons, keys or direct calls. Selecting a level and
 * starting it are checked separately: a start writes the "Level" preference and moves to the "Game
 * Play" scene, while a selection alone does neither. Tests that loop over several menus share one
 * engine, so the store carries over between rounds.
 */
#include "level_panel_fixture.h"

namespace {
using testing_support::LevelPanelTest;

TEST_F(LevelPanelTest, AFreshInstallUnlocksAndSelectsLevelOneOnTheFirstPage) {
    build({10, 5});
    show();
    EXPECT_FALSE(locked(1));
    EXPECT_FALSE(lockShown(1));
    // The first locked level and the edges of both pages: 10 ends the first page, 11 and 15 begin
    // and end the second.
    for (int n : {2, 10, 11, 15}) EXPECT_TRUE(locked(n)) << n;
    EXPECT_TRUE(lockShown(2));
    EXPECT_EQ(selectedLevel(), 1);
    EXPECT_TRUE(shown("Level Panel/Pages/Page 0"));
    EXPECT_FALSE(shown("Level Panel/Pages/Page 1"));
    EXPECT_EQ(typed("Number"), "Level 1");
    EXPECT_EQ(typed("Detail"), "Course 1");
    EXPECT_EQ(engine.find(buttonPath(3) + "/Number")->getComponent<engine::Text>()->text, "3");
}

// Level n sits on page (n - 1) / 10; the log shows the quotient and remainder of n / 10.
TEST_F(LevelPanelTest, PageOfALevelAndItsLogLines) {
    struct Case {
        int level, page;
        const char* quotient;
        const char* remainder;
    };
    // The multiples of ten are where page and quotient part: level 10 is on page (10 - 1) / 10 =
    // 0, while the log shows 10 / 10 = 1 with remainder 0.
    constexpr Case kCases[] = {{1, 0, "0", "1"}, {10, 0, "1", "0"}, {11, 1, "1", "1"}, {20, 1, "2", "0"}, {21, 2, "2", "1"}};
    build({10, 10, 3});
    show();
    for (auto [levelNo, page, quotient, remainder] : kCases) {
        pages->SelectLevel(levelNo);
        EXPECT_EQ(shownPage(), page) << levelNo;
        EXPECT_TRUE(shown("Level Panel/Pages/Page " + std::to_string(page))) << levelNo;
        // Looks at the last two lines only, so SelectLevel() must not log anything after them.
        EXPECT_EQ(lastLogLines(2), (std::vector<std::string>{std::string("Page Selection Index = ") + quotient,
                                                              std::string(" Remainder Index = ") + remainder}))
            << levelNo;
    }
}

TEST_F(LevelPanelTest, ALevelNumberBeyondThePagesShowsTheNearestPage) {
    build({10, 4});
    show();
    // With two pages, 99 would fall on page 9 and is brought back to page 1; zero and negative
    // numbers give page 0.
    for (auto [levelNo, page] : {std::pair{99, 1}, {0, 0}, {-7, 0}}) {
        pages->SelectLevel(levelNo);
        EXPECT_EQ(shownPage(), page) << levelNo;
        EXPECT_TRUE(shown("Level Panel/Pages/Page " + std::to_string(page))) << levelNo;
    }
}

TEST_F(LevelPanelTest, TenUnlockedLevelsSelectLevelTenOnTheFirstPage) {
    build({10, 10});
    show(10);
    EXPECT_EQ(selectedLevel(), 10);
    EXPECT_EQ(shownPage(), 0);
    // The logged quotient is 1 although page 0 is shown, so the log line must not be read as the
    // page index.
    EXPECT_TRUE(engine.log().contains("Page Selection Index = 1"));
    EXPECT_TRUE(engine.log().contains(" Remainder Index = 0"));
    EXPECT_EQ(typed("Number"), "Level 10");
}

// Arrows as the player sees them after each press: previous first, then next.
TEST_F(LevelPanelTest, PageArrowsShowWhereThereIsAPageToGoTo) {
    struct Step {
        const char* press;
        int page;
        bool previous, next;
    };
    struct Case {
        std::vector<int> buttonsPerPage;
        std::vector<Step> steps;
    };
    // A single page keeps the previous arrow visible, and pressing it stays on page 0. With three
    // pages the previous arrow hides on the first page and the next arrow on the last.
    const Case kCases[] = {
        {{6}, {{"", 0, true, false}, {"Previous Page", 0, true, false}}},
        {{10, 10, 2},
         {{"", 0, false, true},
          {"Next Page", 1, true, true},
          {"Next Page", 2, true, false},
          {"Previous Page", 1, true, true},
          {"Previous Page", 0, false, true}}},
    };
    for (const Case& c : kCases) {
        freshMenu();
        build(c.buttonsPerPage);
        show();
        for (const Step& s : c.steps) {
            // An empty name stands for the state right after opening, before any press.
            if (*s.press) engine.find("Level Panel/" + std::string(s.press))->getComponent<engine::Button>()->press();
            std::string at = std::to_string(c.buttonsPerPage.size()) + " pages, after '" + s.press + "'";
            EXPECT_EQ(shownPage(), s.page) << at;
            EXPECT_TRUE(shown("Level Panel/Pages/Page " + std::to_string(s.page))) << at;
            EXPECT_EQ(shown("Level Panel/Previous Page"), s.previous) << at;
            EXPECT_EQ(shown("Level Panel/Next Page"), s.next) << at;
        }
    }
}

TEST_F(LevelPanelTest, ALockedLevelIsSelectedButNotStarted) {
    build({10});
    show(2);
    click(3);
    EXPECT_EQ(selectedLevel(), 3);
    EXPECT_EQ(typed("Number"), "Level 3");
    EXPECT_EQ(typed("Detail"), "Course 3");
    // The two typed() calls above have run 120 frames by now, so a delayed start would have shown
    // up here.
    EXPECT_FALSE(engine.prefs().find("Level"));
    EXPECT_EQ(engine.scene().name(), "Selection");
    EXPECT_TRUE(shown("Level Panel"));
}

TEST_F(LevelPanelTest, AnUnlockedLevelStoresItsNumberAndStartsTheLevelScene) {
    build({10});
    show(2);
    click(2);
    EXPECT_EQ(engine.prefs().getInt("Level", 0), 2);
    // The number is stored during the click itself, while the scene changes in the following
    // frame.
    engine.frame();
    EXPECT_EQ(engine.scene().name(), "Game Play");
}

// Each button stores its lock state under its own object's name, pages not shown yet too.
TEST_F(LevelPanelTest, LockKeysAreNamedByTheButtonsObjects) {
    build({10, 10});
    show(12);
    // The default of -1 tells a key that was never written from the stored 0 of a locked level.
    for (int n : {1, 10, 11, 12}) EXPECT_EQ(engine.prefs().getInt("Level " + std::to_string(n), -1), 1) << n;
    EXPECT_FALSE(engine.prefs().find("Level 13")) << "locked buttons are not written at start";
    // Locking writes a 0 under the button's name, even though locked levels are not written when
    // the panel starts.
    level(15).LockLevel();
    EXPECT_EQ(engine.prefs().getInt("Level 15", -1), 0);
    EXPECT_EQ(level(15).LevelName, "Level 15");
    pages->NextPage();
    EXPECT_FALSE(lockShown(12)) << "an unlocked button on a later page shows no lock once shown";
    EXPECT_TRUE(lockShown(13));
    EXPECT_EQ(engine.find(buttonPath(12) + "/Number")->getComponent<engine::Text>()->text, "12");
}

TEST_F(LevelPanelTest, AStoredUnlockCountOutsideTheButtonsIsKeptInside) {
    struct Case {
        int stored, selected, page;
    };
    // There are 15 buttons, so 99 is treated as 15, while 0 and -4 are treated as 1. The row with
    // 15 checks the upper limit itself.
    constexpr Case kCases[] = {{99, 15, 1}, {15, 15, 1}, {0, 1, 0}, {-4, 1, 0}};
    for (auto [stored, selected, page] : kCases) {
        freshMenu();
        build({10, 5});
        show(stored);
        EXPECT_EQ(selectedLevel(), selected) << stored;
        EXPECT_EQ(shownPage(), page) << stored;
        EXPECT_FALSE(locked(selected)) << stored;
        EXPECT_EQ(engine.prefs().getInt("UnlockedLevels", 0), stored) << "the store keeps its value";
    }
}

TEST_F(LevelPanelTest, ReturnStartsTheSelectedLevelOnlyWhenItIsUnlocked) {
    build({10});
    show(3);
    // Three levels are unlocked, so level 4 can be selected but the key must not start it. This
    // part comes first because a successful start stores "Level" and leaves the scene.
    selection->Select(&level(4));
    tapKey("return");
    EXPECT_FALSE(engine.prefs().find("Level"));
    EXPECT_EQ(engine.scene().name(), "Selection");
    selection->Select(&level(2));
    tapKey("enter");
    EXPECT_EQ(engine.prefs().getInt("Level", 0), 2);
    EXPECT_EQ(engine.scene().name(), "Game Play");
}

TEST_F(LevelPanelTest, EscapeGoesBackToTheVehiclePanel) {
    build({10});
    show();
    tapKey("escape");
    EXPECT_TRUE(shown("Vehicle Panel"));
    EXPECT_FALSE(shown("Level Panel"));
    EXPECT_FALSE(shown("Main Menu"));
    // The vehicle panel here is a bare object without components, so a second change could only
    // come from the hidden level panel.
    tapKey("escape");
    EXPECT_TRUE(shown("Vehicle Panel")) << "the hidden level panel hears no keys";
}

TEST_F(LevelPanelTest, ArrowKeysMoveTheSelectionAndThePagesFollow) {
    struct Step {
        const char* key;
        int selected, page;
    };
    // Starting from 9, the step from 10 to 11 turns the page, and the second 12 shows that the
    // selection stops at the last button. Only 9 levels are unlocked, so the keys also reach
    // locked ones.
    constexpr Step kSteps[] = {{"right", 10, 0}, {"right", 11, 1}, {"right", 12, 1}, {"right", 12, 1},
                               {"left", 11, 1},  {"left", 10, 0}};
    build({10, 2});
    show(9);
    for (auto [key, selected, page] : kSteps) {
        tapKey(key);
        EXPECT_EQ(selectedLevel(), selected) << key;
        EXPECT_EQ(shownPage(), page) << key;
    }
    // Twelve presses from level 10 are more than the nine needed to reach level 1, so the extra
    // ones test the lower end.
    for (int i = 0; i < 12; ++i) tapKey("left");
    EXPECT_EQ(selectedLevel(), 1) << "never before the first level";
    EXPECT_FALSE(engine.prefs().find("Level")) << "moving the selection starts nothing";
}

}  // namespace
