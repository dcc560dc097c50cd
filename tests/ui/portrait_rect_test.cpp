// An element with a portrait placement takes it on a tall screen and gets its own back on a
// wide one.
#include <gtest/gtest.h>

#include "engine/ui/portrait_rect.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class PortraitRectTest : public UiFixture {
protected:
    RectTransform& placed(glm::ivec2 screen) {
        // Starts wide whatever screen the previous case left, so the element has its own placement
        // before the portrait one can apply.
        engine.setScreenSize({1280, 720});
        Object& o = element("Panel", {200, 100}, {300, 80});
        auto& portrait = o.addComponent<PortraitRect>();
        // Anchored to the middle of the top edge; the position below puts it 60 under that edge.
        portrait.anchorMin = portrait.anchorMax = {0.5f, 1};
        portrait.anchoredPosition = {0, -60};
        portrait.sizeDelta = {600, 90};
        engine.setScreenSize(screen);
        engine.frame();
        return *o.getComponent<RectTransform>();
    }
};

TEST_F(PortraitRectTest, TakesThePortraitPlacementOnlyOnATallScreen) {
    struct Case {
        glm::ivec2 screen;
        glm::vec2 position, size;
    };
    // The square screen keeps the element's own placement: only a height greater than the width
    // counts as tall.
    for (auto [screen, position, size] : {Case{{1280, 720}, {200, 100}, {300, 80}}, Case{{720, 720}, {200, 100}, {300, 80}},
                                          Case{{720, 1280}, {0, -60}, {600, 90}}}) {
        RectTransform& rect = placed(screen);
        EXPECT_EQ(rect.anchoredPosition, position) << screen.x << "x" << screen.y;
        EXPECT_EQ(rect.sizeDelta, size) << screen.x << "x" << screen.y;
        // The reference from placed dies with the object, so it is not used after this.
        rect.object().destroy();
        engine.frame();
    }
}

TEST_F(PortraitRectTest, ATurnedScreenReplacesItAndTurningBackRestoresWhereItWas) {
    RectTransform& rect = placed({1280, 720});
    // Changed after the component was added. Getting 250 back, not the 200 it was created with,
    // shows that the own placement is remembered when the screen turns.
    rect.anchoredPosition = {250, 100};   // moved by a slide meanwhile
    engine.setScreenSize({720, 1280});
    engine.frame();
    EXPECT_EQ(rect.anchorMin, glm::vec2(0.5f, 1));
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(0, -60));
    engine.setScreenSize({1280, 720});
    engine.frame();
    EXPECT_EQ(rect.anchorMin, glm::vec2(0));
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(250, 100));
}

}  // namespace
}  // namespace ui_test
