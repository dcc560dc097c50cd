/*
 * Tests a pager that shows one page at a time and hides the arrow that leads nowhere. build()
 * makes a scene with the pager, its pages and both arrows, and a test then calls the arrow methods
 * directly and compares the selected index with what is switched on.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/selection/page_script.h"

namespace {

// A pager over `count` pages, started.
class PageScriptTest : public ::testing::Test {
protected:
    void build(int count) {
        engine.log().setEcho(false);
        engine.openScene(std::make_unique<engine::Scene>(engine, "Selection"));
        engine::Object& root = engine.scene().createObject("Pager");
        // Kept off while the references are filled in, so the pager does not start before it has
        // its parent and arrows; switching it on and running a frame then starts it.
        root.setActive(false);
        pager = &root.addComponent<game::PageScript>();
        engine::Object& parent = root.addChild("Pages");
        // The pages are only added under the parent here; the pager's own Pages list, which
        // shownPages() reads, is filled by the pager.
        for (int i = 0; i < count; ++i) parent.addChild("Page " + std::to_string(i));
        pager->PageParent = &parent;
        pager->leftButton = &root.addChild("Left");
        pager->rightButton = &root.addChild("Right");
        root.setActive(true);
        engine.frame();
    }
    bool shown(const std::string& child) { return engine.find("Pager/" + child)->activeSelf(); }
    // Lists all pages that are switched on, so comparing with a single index also catches a page
    // that was left showing.
    std::vector<int> shownPages() {
        std::vector<int> out;
        for (std::size_t i = 0; i < pager->Pages.size(); ++i)
            if (pager->Pages[i]->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }

    engine::Engine engine;
    game::PageScript* pager = nullptr;
};

TEST_F(PageScriptTest, ArrowsStepThroughThePagesAndNeverLeaveThem) {
    struct Step {
        const char* press;
        int page;
        bool left, right;
    };
    struct Case {
        int pages;
        std::vector<Step> steps;
    };
    // One page leaves both arrows hidden. With three, the extra "left" on page 0 and the extra
    // "right" on page 2 change nothing, so the index does not wrap round.
    const Case kCases[] = {
        {1, {{"", 0, false, false}, {"left", 0, false, false}, {"right", 0, false, false}}},
        {3,
         {{"", 0, false, true},
          {"left", 0, false, true},
          {"right", 1, true, true},
          {"right", 2, true, false},
          {"right", 2, true, false},
          {"left", 1, true, true}}},
    };
    for (const Case& c : kCases) {
        // Opens a new scene each time, so the lookups under "Pager" find the current one.
        build(c.pages);
        for (const Step& s : c.steps) {
            std::string press = s.press;
            if (press == "left") pager->LeftArrowButton();
            if (press == "right") pager->RightArrowButton();
            std::string at = std::to_string(c.pages) + " pages, after '" + press + "'";
            EXPECT_EQ(pager->selectedPage, s.page) << at;
            EXPECT_EQ(shownPages(), std::vector<int>{s.page}) << at;
            EXPECT_EQ(shown("Left"), s.left) << at;
            EXPECT_EQ(shown("Right"), s.right) << at;
        }
    }
}

TEST_F(PageScriptTest, WithoutPagesTheArrowsHideAndDoNothing) {
    // The index stays 0 although there is no page 0, so it must not be used to look up a page
    // without checking the list first.
    build(0);
    pager->RightArrowButton();
    pager->LeftArrowButton();
    EXPECT_EQ(pager->selectedPage, 0);
    EXPECT_FALSE(shown("Left"));
    EXPECT_FALSE(shown("Right"));
}

}  // namespace
