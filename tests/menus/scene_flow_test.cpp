/*
 * Runs the menu scenes frame by frame and checks which panels show, what was logged and which ad
 * calls were recorded. The splash tests open their scene with engine.openScene and step the frames
 * themselves, because the loading is what they watch; the others start from the fixture's
 * open("Selection"). A stored "State" has to be written before the scene opens, since the first
 * page shown depends on it. Objects and components are reached by their path in the hierarchy, so
 * renaming an object in a scene breaks these tests.
 */
#include <algorithm>
#include <iterator>

#include "engine/ui/slider.h"
#include "game/menus/level_loader.h"
#include "game/menus/main_menu.h"
#include "game/menus/selection_manager.h"
#include "menus_fixture.h"

namespace {
using menus_testing::MenusTest;

// Every value the splash's bar shows, from its first, until the splash is replaced.
std::vector<float> barWhileSplashShows(engine::Engine& engine) {
    auto& bar = *engine.find("Canvas/Loading/Bar")->getComponent<engine::Slider>();
    // Seeded with the value already on show, since the listener hears only later changes.
    std::vector<float> shown{bar.value()};
    bar.onValueChanged.addListener([&](std::span<const engine::Arg> value) { shown.push_back(std::get<float>(value[0])); });
    // The limit of 600 frames ends the wait if the load never finishes; the caller's check of the
    // scene name then fails instead of the test hanging.
    for (int frame = 0; frame < 600 && engine.scene().name() == "Splash"; ++frame) engine.frame();
    return shown;
}

TEST_F(MenusTest, SplashBarFillsWhileTheMenuSceneLoadsThenTheSceneSwitchesByItself) {
    ASSERT_TRUE(engine.openScene("Splash"));
    std::vector<float> bar = barWhileSplashShows(engine);
    ASSERT_EQ(engine.scene().name(), "Selection") << "the engine switches once the scene is built";
    // With a single entry front and back would be the same value, so the two checks below could
    // not both hold.
    ASSERT_GE(bar.size(), 2u);
    EXPECT_FLOAT_EQ(bar.front(), 0);
    EXPECT_FLOAT_EQ(bar.back(), 1) << "0.9 reported is a full bar";
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end())) << "the bar never goes back";
    // Counts only values strictly between the ends: 0, 0.3, 0.6, 0.9, 1 gives three and passes,
    // while a jump from 0 to 1 gives none.
    auto between = std::count_if(bar.begin(), bar.end(), [](float v) { return v > 0 && v < 1; });
    EXPECT_GE(between, 3) << "the bar moves over several frames, not straight to full";
}

TEST_F(MenusTest, LoaderShowsItsPanelAndKeepsTheLastProgressShown) {
    ASSERT_TRUE(engine.openScene("Splash"));
    EXPECT_FALSE(shown("Canvas/Loading"));
    engine.frame();
    EXPECT_TRUE(shown("Canvas/Loading"));
    auto& loader = component<game::LevelLoader>("Splash");
    float last = loader.progressValue;
    // Each frame may replace the scene, so the name is tested again before loader is read. Equal
    // progress in two frames is allowed; only a step back fails.
    while (engine.scene().name() == "Splash") {
        EXPECT_FLOAT_EQ(component<engine::Slider>("Canvas/Loading/Bar").value(), loader.progressValue);
        EXPECT_GE(loader.progressValue, last);
        last = loader.progressValue;
        engine.frame();
    }
}

TEST_F(MenusTest, LoadingASceneNotInTheBuildLeavesTheSplashOnScreen) {
    ASSERT_TRUE(engine.openScene("Splash"));
    engine.frame();   // Splash asks for "Selection"; ask for a missing one instead
    component<game::LevelLoader>("Splash").LoadLevel("Nowhere");
    // Ten frames leave time for a wrong switch to show, and for a message repeated every frame to
    // push the count above 1.
    engine.runFrames(10);
    EXPECT_EQ(engine.scene().name(), "Splash");
    EXPECT_EQ(logged("Scene 'Nowhere' is not in the build"), 1);
}

TEST_F(MenusTest, EachLoadOfTheMenuAsksForBannerOneAndTheInterstitial) {
    open("Selection");
    EXPECT_EQ(ads("first.banner.one.request"), 1);
    EXPECT_EQ(ads("first.interstitial.request"), 1);
    EXPECT_EQ(logged("Interstitial is not ready yet"), 1) << "asked for before the first one could load";
    // Gives the first interstitial time to load; without it the second visit would again find
    // nothing ready to show.
    advance(1);
    engine.loadScene("Selection");
    // loadScene only asks for the switch, which comes at the end of a frame, so frames must run
    // before the counts are read.
    engine.runFrames(2);
    EXPECT_EQ(ads("first.banner.one.request"), 2);
    EXPECT_EQ(ads("first.interstitial.show"), 1) << "the second visit shows the loaded one";
}

TEST_F(MenusTest, TheStoredStateChoosesTheFirstPage) {
    struct Case {
        const char* state;   // null: never written
        bool levelSelection;
    };
    // The null case has to stay first: the loop never removes the key, so after any written value
    // "never written" could not be tested. The last case shows that the match is exact, letter
    // case included.
    const Case cases[] = {{nullptr, false}, {"", false}, {"MainMenu", false}, {"LevelSelection", true}, {"levelselection", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state ? c.state : "(never written)");
        if (c.state) engine.prefs().setString("State", c.state);
        open("Selection");
        EXPECT_EQ(shown("Menu/Level Selection"), c.levelSelection);
        EXPECT_EQ(shown("Menu/Main Menu"), !c.levelSelection);
        EXPECT_FALSE(shown("Menu/Vehicle Selection"));
        EXPECT_EQ(shown("Menu/Mode Selection"), !c.levelSelection) << "only the level selection closes the mode page";
    }
}

TEST_F(MenusTest, GamePlayIsLoadedWithBannerOneRemovedAndTheInterstitialShown) {
    open("Selection");
    advance(1);
    // Opening the menu has already recorded ad calls; remembering the count lets the comparison
    // see only what ShowGamePlay adds, in order and with nothing extra.
    auto before = adLog().size();
    component<game::SelectionManager>("Menu").ShowGamePlay();
    std::vector<std::string> added(adLog().begin() + static_cast<std::ptrdiff_t>(before), adLog().end());
    EXPECT_EQ(added, (std::vector<std::string>{"first.banner.one.destroy", "first.interstitial.show"}));
    EXPECT_EQ(engine.scene().name(), "Selection") << "the switch comes at the end of the frame";
    engine.frame();
    EXPECT_EQ(engine.scene().name(), "Game Play");
    EXPECT_NE(engine.find("/persistent/Ads"), nullptr);
}

TEST_F(MenusTest, ReturnReleasedOnTheMainMenuOpensTheVehicleSelection) {
    open("Selection");
    engine.input().queueKey("return", true);
    engine.frame();
    EXPECT_TRUE(shown("Menu/Main Menu")) << "pressing is not enough";
    // Press and release are queued in separate frames, so the check between them sees the key held
    // down.
    engine.input().queueKey("return", false);
    engine.frame();
    EXPECT_FALSE(shown("Menu/Main Menu"));
    EXPECT_TRUE(shown("Menu/Vehicle Selection"));
    EXPECT_TRUE(shown("Menu/Loading"));
}

TEST_F(MenusTest, ReturnDoesNothingWhileTheMainMenuIsOff) {
    // Starts the scene on the level selection, which leaves the main menu inactive when the key is
    // tapped.
    engine.prefs().setString("State", "LevelSelection");
    open("Selection");
    tapKey("return");
    EXPECT_TRUE(shown("Menu/Level Selection"));
    EXPECT_FALSE(shown("Menu/Vehicle Selection"));
}

TEST_F(MenusTest, NextWithoutALoadingPanelStillOpensTheVehicleSelection) {
    open("Selection");
    component<game::MainMenu>("Menu/Main Menu").loading = nullptr;
    component<game::MainMenu>("Menu/Main Menu").Next();
    EXPECT_TRUE(shown("Menu/Vehicle Selection"));
    EXPECT_FALSE(shown("Menu/Loading"));
}

}  // namespace
