/*
 * Tests the mode dialog on a menu scene loaded from a JSON fixture: its toggles show the stored
 * difficulty and weather, and closing it writes the choices back. A test may fill the store, then
 * calls openMenu(), opens the dialog with its button, changes toggles and closes it. Calling
 * openMenu() again stands for the next launch, since the scene is replaced while the engine and
 * its store stay.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace {

// These are both the toggles' object names and the values kept in the store. onToggles() reports
// in this order, so expected lists put the difficulty before the weather.
constexpr const char* kToggles[] = {"Easy", "Medium", "Hard", "Sunny", "Night", "Raining", "Snow"};

// The menu's mode dialog (closed, Easy and Sunny on in the scene data), one scene load
// per launch of the menu; the store outlives the loads.
class ModeSelectionTest : public ::testing::Test {
protected:
    void SetUp() override { engine.log().setEcho(false); }
    void openMenu() {
        std::vector<std::string> errors;
        auto scene = engine::SceneLoader(engine, CURBSIDE_SOURCE_DIR "/assets")
                         .loadFile(CURBSIDE_TEST_DIR "/fixtures/selection_modes.json", errors);
        ASSERT_TRUE(scene) << (errors.empty() ? "" : errors.front());
        engine.openScene(std::move(scene));
        // The dialog's components need a frame to start before a test presses anything.
        engine.frame();
    }
    void press(const std::string& path) {
        // A failure here ends only press(), not the test that called it.
        ASSERT_TRUE(engine.find(path)->activeInHierarchy()) << path;
        engine.find(path)->getComponent<engine::Button>()->press();
        engine.frame();
    }
    engine::Toggle& toggle(const std::string& name) {
        return *engine.find("Mode Dialog/" + name)->getComponent<engine::Toggle>();
    }
    void choose(const std::string& name) {
        toggle(name).press();
        engine.frame();
    }
    // The toggles that are on, in dialog order, as the player sees the open dialog.
    std::vector<std::string> onToggles() {
        std::vector<std::string> on;
        for (const char* name : kToggles)
            if (toggle(name).isOn()) on.emplace_back(name);
        return on;
    }
    // "(none)" marks a key that was never written.
    std::string stored(const char* key) { return engine.prefs().getString(key, "(none)"); }

    engine::Engine engine;
};

TEST_F(ModeSelectionTest, AFreshInstallOpensWithEasyAndSunny) {
    openMenu();
    press("Menu/Mode");
    EXPECT_TRUE(engine.find("Mode Dialog")->activeSelf());
    EXPECT_EQ(onToggles(), (std::vector<std::string>{"Easy", "Sunny"}));
}

TEST_F(ModeSelectionTest, ClosingStoresBothChoicesAndTheNextMenuShowsThem) {
    openMenu();
    press("Menu/Mode");
    choose("Hard");
    choose("Snow");
    EXPECT_EQ(stored("Weather"), "(none)") << "a toggle alone stores nothing";
    press("Mode Dialog/Close");
    EXPECT_FALSE(engine.find("Mode Dialog")->activeSelf());
    EXPECT_EQ(stored("Difficulty"), "Hard");
    EXPECT_EQ(stored("Weather"), "Snow");

    // The fixture has Easy and Sunny on, so seeing Hard and Snow shows that the store wins over
    // the scene data.
    openMenu();
    press("Menu/Mode");
    EXPECT_EQ(onToggles(), (std::vector<std::string>{"Hard", "Snow"}));
    press("Mode Dialog/Close");
    EXPECT_EQ(stored("Difficulty"), "Hard") << "reopening keeps the choice, not the scene's default";
    EXPECT_EQ(stored("Weather"), "Snow");
}

TEST_F(ModeSelectionTest, EachStoredPairIsShown) {
    struct Case {
        const char* difficulty;
        const char* weather;
    };
    // Each round overwrites both keys and loads the menu anew, so a pair is read from the store
    // and not left over from the previous dialog.
    constexpr Case kCases[] = {{"Medium", "Raining"}, {"Hard", "Night"}, {"Easy", "Snow"}, {"Medium", "Sunny"}};
    for (auto [difficulty, weather] : kCases) {
        engine.prefs().setString("Difficulty", difficulty);
        engine.prefs().setString("Weather", weather);
        openMenu();
        press("Menu/Mode");
        EXPECT_EQ(onToggles(), (std::vector<std::string>{difficulty, weather}));
    }
}

TEST_F(ModeSelectionTest, AStoredValueOutsideTheListLeavesTheScenesToggles) {
    // "hard" differs from "Hard" only in case and still does not match, so the fixture's Easy
    // stays on; "Stormy" is no toggle at all.
    engine.prefs().setString("Difficulty", "hard");
    engine.prefs().setString("Weather", "Stormy");
    openMenu();
    press("Menu/Mode");
    EXPECT_EQ(onToggles(), (std::vector<std::string>{"Easy", "Sunny"}));
}

TEST_F(ModeSelectionTest, ASetWithNoToggleOnLeavesItsStoredValue) {
    engine.prefs().setString("Weather", "Night");
    openMenu();
    press("Menu/Mode");
    // Switches the toggle off directly, which leaves the weather without a choice. Closing then
    // skips that key, while the difficulty is still written.
    toggle("Night").setIsOn(false);
    choose("Medium");
    press("Mode Dialog/Close");
    EXPECT_EQ(stored("Weather"), "Night");
    EXPECT_EQ(stored("Difficulty"), "Medium");
}

}  // namespace
