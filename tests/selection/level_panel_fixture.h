// A menu scene with the level panel as the switcher shows it: built switched off, then
// shown. Pages of level buttons "Level 1", "Level 2"... under the page controller, the
// number and description labels with their typing effects, the page arrows, and the
// vehicle panel and main menu the keys go back to. Scene loads are recorded, not built.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/menus/selection_manager.h"
#include "game/selection/level.h"
#include "game/selection/level_selection.h"
#include "game/selection/levels_page_controller.h"
#include "game/widgets/text_type_effect.h"

namespace testing_support {

// The scene is empty but keeps the requested name, so a test can tell from engine.scene().name()
// which scene a load led to.
class EmptySceneSource : public engine::SceneSource {
public:
    std::unique_ptr<engine::Scene> build(engine::Engine& engine, const std::string& name) override {
        return std::make_unique<engine::Scene>(engine, name);
    }
};

class LevelPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.log().setEcho(false);
        engine.setSceneSource(std::make_unique<EmptySceneSource>());
        freshMenu();
    }
    // Replaces the scene but keeps the engine and its stored preferences. Until build() runs
    // again, selection and pages still point into the previous scene and must not be used.
    void freshMenu() { engine.openScene(std::make_unique<engine::Scene>(engine, "Selection")); }

    // Pages of `buttonsPerPage[i]` buttons each; nothing runs until show().
    void build(const std::vector<int>& buttonsPerPage, int levelsOnEachPage = 10) {
        engine::Scene& scene = engine.scene();
        auto& menu = scene.createObject("Menu").addComponent<game::SelectionManager>();
        menu.mainMenu = &hidden(scene.createObject("Main Menu"));
        menu.vehicleSelection = &hidden(scene.createObject("Vehicle Panel"));
        // Switched off before its components are added, so they do not start while their
        // references are still being filled in.
        engine::Object& panel = hidden(scene.createObject("Level Panel"));
        menu.levelSelection = &panel;
        selection = &panel.addComponent<game::LevelSelection>();
        selection->selectionManager = &menu;
        selection->levelNoText = &typedLabel(panel.addChild("Number"));
        selection->levelDetailText = &typedLabel(panel.addChild("Detail"));
        engine::Object& pagesObject = panel.addChild("Pages");
        pages = &pagesObject.addComponent<game::LevelsPageController>();
        pages->levelSelection = selection;
        // Set apart from the real button counts, because a last page may hold fewer: build({10,
        // 5}) still works with 10 per page.
        pages->levelsOnEachPage = levelsOnEachPage;
        pages->nextPageButton = &button(panel.addChild("Next Page"));
        pages->priviousPageButton = &button(panel.addChild("Previous Page"));
        selection->levelPageController = pages;
        // The number runs on across pages, so build({10, 5}) puts "Level 11" to "Level 15" on Page
        // 1.
        int number = 0;
        for (std::size_t p = 0; p < buttonsPerPage.size(); ++p) {
            engine::Object& page = pagesObject.addChild("Page " + std::to_string(p));
            for (int b = 0; b < buttonsPerPage[p]; ++b) levelButton(page, ++number);
        }
    }
    // The menu opens at the level panel, as after a level's next button; the panel's
    // first frame runs.
    void show(std::optional<int> unlockedLevels = std::nullopt) {
        // Without a value the store is left as it is, including a count from an earlier show() in
        // the same test.
        if (unlockedLevels) engine.prefs().setInt("UnlockedLevels", *unlockedLevels);
        engine.prefs().setString("State", "LevelSelection");
        engine.runFrames(2);
    }

    game::Level& level(int n) { return *engine.find(buttonPath(n))->getComponent<game::Level>(); }
    bool locked(int n) { return level(n).Locked; }
    // Reads the lock's own switch, so it also answers for buttons on a page that is not shown;
    // shown() below takes the parents into account.
    bool lockShown(int n) { return engine.find(buttonPath(n) + "/Lock")->activeSelf(); }
    bool shown(const std::string& path) { return engine.find(path)->activeInHierarchy(); }
    int shownPage() { return pages->selectedPageIndex; }
    // The field is looked up by its name as text, so this string has to follow any renaming of it.
    int selectedLevel() { return readField(*selection, "SelectedLevel").get<int>(); }
    // press() does not depend on what the player can see, hence the check first. A failed
    // ASSERT_TRUE leaves only this helper, and the calling test carries on.
    void click(int n) {
        ASSERT_TRUE(shown(buttonPath(n))) << "level " << n << " is not on screen";
        engine.find(buttonPath(n))->getComponent<engine::Button>()->press();
    }
    // The labels once their typing effects are through.
    std::string typed(const std::string& label) {
        // Sixty frames really run here, so anything else that is pending, such as a scene load,
        // happens during the wait too.
        engine.runFrames(60);
        return engine.find("Level Panel/" + label)->getComponent<engine::Text>()->text;
    }
    // The pages' buttons in order, whether their page was shown or not.
    std::string buttonPath(int n) {
        // Walks the pages while keeping the number of each page's first button. With pages of 10
        // and 5, level 12 is not below 11, so first becomes 11 and page 1; 12 is below 16 and the
        // walk stops. Each child of a page counts as one button, so other children would shift the
        // numbers. A number past the last button gives a path to a page that does not exist.
        int page = 0, first = 1;
        for (const auto& p : engine.find("Level Panel/Pages")->children()) {
            int count = static_cast<int>(p->children().size());
            if (n < first + count) break;
            first += count;
            ++page;
        }
        return "Level Panel/Pages/Page " + std::to_string(page) + "/Level " + std::to_string(n);
    }
    // Press and release get a frame each, so repeated taps count as separate presses. A scene
    // change asked for by the key is expected to be done when this returns.
    void tapKey(const std::string& key) {
        engine.input().queueKey(key, true);
        engine.frame();
        engine.input().queueKey(key, false);
        engine.frame();
    }
    // The count is capped at the number of lines, so the start never falls before the first one:
    // asking for 5 of 2 lines returns both.
    std::vector<std::string> lastLogLines(std::size_t count) {
        const auto& lines = engine.log().lines();
        return {lines.end() - static_cast<long>(std::min(count, lines.size())), lines.end()};
    }

    engine::Engine engine;
    game::LevelSelection* selection = nullptr;
    game::LevelsPageController* pages = nullptr;

private:
    static engine::Object& hidden(engine::Object& o) {
        o.setActive(false);
        return o;
    }
    static engine::Text& typedLabel(engine::Object& o) {
        auto& text = o.addComponent<engine::Text>();
        o.addComponent<game::TextTypeEffect>();
        return text;
    }
    static engine::Object& button(engine::Object& o) {
        o.addComponent<engine::Button>();
        return o;
    }
    // Uses selection, so build() has to set that before it makes the pages. The number label is
    // left for the level code to fill in.
    void levelButton(engine::Object& page, int number) {
        engine::Object& o = button(page.addChild("Level " + std::to_string(number)));
        auto& level = o.addComponent<game::Level>();
        level.levelSelection = selection;
        level.levelDetail = "Course " + std::to_string(number);
        level.levelNoText = &o.addChild("Number").addComponent<engine::Text>();
        // Starts hidden, so a visible lock was switched on by the level code.
        level.LockImage = &hidden(o.addChild("Lock"));
    }
};

}  // namespace testing_support
