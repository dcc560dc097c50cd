/*
 * Runs the fixture menu and checks when its dialogues open by themselves, how keys open them, and
 * which addresses its links lead to. Preferences live in the engine and survive a scene change, so
 * a test sets them, opens "Selection" as a new visit would, and reads the result by object path.
 * Opening a scene also replaces its objects, so components are looked up again after each open().
 * Ads are compared by their count before and after.
 */
#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/menus/exit_dialogue.h"
#include "game/menus/exit_game.h"
#include "game/menus/player_name.h"
#include "game/menus/rate_us_dialogue.h"
#include "game/menus/selection_manager.h"
#include "menus_fixture.h"

namespace {
using menus_testing::MenusTest;

class MenuDialoguesTest : public MenusTest {
protected:
    std::string label() { return component<engine::Text>("Menu/Main Menu/Player").text; }
    // Lets a closing dialogue finish its hide.
    void settle() { advance(0.2f); }
};

TEST_F(MenuDialoguesTest, ANewPlayerIsAskedForANameWithTheDefaultStoredMeanwhile) {
    struct Case {
        const char* stored;   // null: never written
        bool asked;
        const char* shown;
    };
    // The order matters, as preferences carry over from round to round: "never written" is true
    // only in the first, which itself stores "Tomi". An empty name is asked for again, while a
    // stored "Tomi" counts as a name like any other.
    const Case cases[] = {{nullptr, true, "Tomi"}, {"", true, "Tomi"}, {"Ayla", false, "Ayla"}, {"Tomi", false, "Tomi"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(never written)");
        if (c.stored) engine.prefs().setString("PlayerName", c.stored);
        open("Selection");
        // Without this a name dialogue that is on its way out would still count as shown.
        settle();
        EXPECT_EQ(shown("Dialogs/Player Name"), c.asked);
        EXPECT_EQ(label(), c.shown);
        EXPECT_EQ(engine.prefs().getString("PlayerName", "(none)"), c.shown);
    }
}

TEST_F(MenuDialoguesTest, ATypedNameIsStoredShownAndKeptAtTheNextStart) {
    open("Selection");
    component<engine::InputField>("Dialogs/Player Name/Field").setText("Ayla");
    // The typed text is taken up by this call, the one that stores it and changes the label;
    // setting the field alone is not the end of the entry.
    component<game::PlayerName>("Dialogs").EnterName();
    EXPECT_EQ(engine.prefs().getString("PlayerName", ""), "Ayla");
    EXPECT_EQ(label(), "Ayla");
    // A second visit, where the start-up code that stores the default runs again and must find
    // "Ayla" already there.
    open("Selection");
    settle();
    EXPECT_EQ(label(), "Ayla") << "the default must not overwrite a typed name";
    EXPECT_FALSE(shown("Dialogs/Player Name"));
}

TEST_F(MenuDialoguesTest, EscapeReleasedOpensTheExitDialogueWithAnAdEveryTime) {
    open("Selection");
    // A baseline, so that ads shown while the scene opened do not count.
    int before = ads("second.show");
    // Press and release are sent in separate frames to tell which of the two opens the dialogue;
    // tapKey would hide the difference.
    engine.input().queueKey("escape", true);
    engine.frame();
    EXPECT_FALSE(shown("Dialogs/Exit")) << "pressing is not enough";
    engine.input().queueKey("escape", false);
    engine.frame();
    EXPECT_TRUE(shown("Dialogs/Exit"));
    EXPECT_EQ(ads("second.show"), before + 1);
    tapKey("escape");
    EXPECT_TRUE(shown("Dialogs/Exit"));
    EXPECT_EQ(ads("second.show"), before + 2) << "also when the dialogue is already open";
    auto& exit = component<game::ExitDialogue>("Menu/Main Menu");
    // No closes the dialogue at once, without a frame, and must not ask to quit; Exit does ask.
    exit.No();
    EXPECT_FALSE(shown("Dialogs/Exit"));
    EXPECT_FALSE(engine.quitRequested());
    exit.Exit();
    EXPECT_TRUE(engine.quitRequested());
}

// A page before the main menu in the frame's order (as the vehicle selection is) that goes
// back to the main menu when `key` is released.
class BackToMainMenu : public engine::Behaviour {
public:
    std::string key;
    // Runs earlier in the frame than the main menu's own updates, so the menu comes on while the
    // same key release can still be read. That is the situation the next test needs.
    void update() override {
        if (engine().input().getKeyUp(key)) engine().find("Menu")->getComponent<game::SelectionManager>()->ShowMainMenu();
    }
};

TEST_F(MenuDialoguesTest, TheKeyThatReturnsToTheMainMenuDoesNotActOnItToo) {
    struct Case {
        const char* key;
        const char* opensOnTheNextRelease;
    };
    // The first tap must do no more than return to the main menu. The second finds the menu
    // already on and acts: escape opens the exit dialogue, return opens the vehicle selection.
    const Case cases[] = {{"escape", "Dialogs/Exit"}, {"return", "Menu/Vehicle Selection"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        open("Selection");
        // Added in each round, because open() has built the scene anew.
        engine.find("Menu/Vehicle Selection")->addComponent<BackToMainMenu>().key = c.key;
        component<game::SelectionManager>("Menu").ShowVehicleSelection();
        tapKey(c.key);
        EXPECT_TRUE(shown("Menu/Main Menu"));
        EXPECT_FALSE(shown(c.opensOnTheNextRelease)) << "the release was the vehicle selection's";
        tapKey(c.key);
        EXPECT_TRUE(shown(c.opensOnTheNextRelease));
        while (network().screen().closeTopmost()) engine.frame();   // the exit dialogue's ad, closed as a player would
    }
}

TEST_F(MenuDialoguesTest, EscapeOpensNoExitDialogueWhileItsPageIsOff) {
    // Makes the menu start on the level selection, so the main menu page, which holds the exit
    // dialogue's component, is off and must not react to the key or show an ad.
    engine.prefs().setString("State", "LevelSelection");
    open("Selection");
    int before = ads("second.show");
    tapKey("escape");
    EXPECT_FALSE(shown("Dialogs/Exit"));
    EXPECT_EQ(ads("second.show"), before);
}

TEST_F(MenuDialoguesTest, ExitGameOpensItsDialogueOnEscapeDownOnlyWhileActive) {
    open("Selection");
    engine.find("Menu/Main Menu")->setActive(false);   // leave the back key to ExitGame alone
    tapKey("escape");
    EXPECT_FALSE(shown("Dialogs/Exit Slide")) << "Back Key is off";
    engine.find("Back Key")->setActive(true);
    int before = ads("second.show");
    // Just the press is sent: this dialogue opens on key down, where the main menu's waits for the
    // release. The full tap above has left the key up, so this is a new press.
    engine.input().queueKey("escape", true);
    engine.frame();
    EXPECT_TRUE(shown("Dialogs/Exit Slide"));
    EXPECT_TRUE(shown("Dialogs/Exit Slide/Show")) << "opened through its transition";
    EXPECT_EQ(ads("second.show"), before) << "no ad";
    component<game::ExitGame>("Back Key").Exit();
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(MenuDialoguesTest, RatingOpensByItselfFromLevelFourUntilRated) {
    struct Case {
        int level;   // 0: never written
        int rated;
        bool opens;
    };
    // The level 0 case must come first, since a level once written stays for later rounds. Level 3
    // does not open the dialogue and level 4 does; with RateUs at 1 not even level 12 opens it.
    const Case cases[] = {{0, 0, false}, {1, 0, false}, {3, 0, false}, {4, 0, true}, {12, 0, true}, {4, 1, false}, {12, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("Level " + std::to_string(c.level) + ", RateUs " + std::to_string(c.rated));
        if (c.level) engine.prefs().setInt("Level", c.level);
        engine.prefs().setInt("RateUs", c.rated);
        open("Selection");
        EXPECT_EQ(shown("Dialogs/Rate Us"), c.opens);
    }
}

TEST_F(MenuDialoguesTest, NotNowClosesTheRatingForThisVisitAndRatingEndsTheAsking) {
    engine.prefs().setInt("Level", 5);
    open("Selection");
    auto& rating = component<game::RateUsDialogue>("Dialogs");
    // Closes the dialogue but stores nothing, which is why the next visit asks again.
    rating.NotNow();
    EXPECT_FALSE(shown("Dialogs/Rate Us"));
    EXPECT_EQ(engine.prefs().getInt("RateUs", 0), 0);
    open("Selection");
    EXPECT_TRUE(shown("Dialogs/Rate Us")) << "asked again on the next visit";
    // Looked up again because `rating` belongs to the scene before the second open().
    component<game::RateUsDialogue>("Dialogs").RateUS();
    EXPECT_EQ(engine.prefs().getInt("RateUs", 0), 1);
    EXPECT_TRUE(shown("Dialogs/Rate Us")) << "rating leaves the dialogue open";
    open("Selection");
    EXPECT_FALSE(shown("Dialogs/Rate Us"));
}

TEST_F(MenuDialoguesTest, HelpOpensOnlyAtLevelOne) {
    struct Case {
        int level;   // 0: never written
        bool opens;
    };
    // A level that was never written does not count as level 1. That case has to be first, before
    // any round stores a level.
    const Case cases[] = {{0, false}, {1, true}, {2, false}, {4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("Level " + std::to_string(c.level));
        if (c.level) engine.prefs().setInt("Level", c.level);
        open("Selection");
        // Lets a help dialogue that is closing at start finish, so that just one that stays open
        // counts as shown.
        settle();
        EXPECT_EQ(shown("Dialogs/Help"), c.opens);
    }
}

TEST_F(MenuDialoguesTest, LinksOpenTheConfiguredAddresses) {
    std::vector<std::string> opened;
    // Takes the place of the real opener, so the addresses are collected and no browser or store
    // is started. Set before the scene opens, so nothing opened during start-up gets past it.
    engine.setAddressOpener([&](const std::string& address) { opened.push_back(address); });
    open("Selection");
    auto& rating = component<game::RateUsDialogue>("Dialogs");
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* address;
    };
    // The actions share `rating`, which stays valid because no scene is opened between the cases.
    const Case cases[] = {
        {"rate", [&] { rating.RateUS(); }, "market://details?id=com.curbside.game"},
        {"privacy", [&] { rating.ShowPrivacyPolicy(); }, "https://curbside.example/privacy"},
        {"more games", [&] { rating.ShowMoreGames(); }, "https://play.example/store/apps/dev?id=curbside"},
        {"new game button", [&] { component<engine::Button>("Menu/Main Menu/More Games").press(); },
         "market://details?id=com.curbside.towtruck"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied per case, so the comparison fails on a missing or a second address as well as on
        // a wrong one.
        opened.clear();
        c.act();
        EXPECT_EQ(opened, std::vector<std::string>{c.address});
    }
}

}  // namespace
