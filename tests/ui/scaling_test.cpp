/*
 * Checks that rects given in reference pixels land on the right screen pixels as the screen size,
 * the matching rule or the parent's transform changes. The canvas has a 1280x720 reference size; a
 * test places a RectTransform under it or asks it for a scale factor, then compares the answer
 * with pixels worked out by hand. Corners run anticlockwise from the bottom-left, with y pointing
 * up.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class ScalingTest : public UiFixture {};

// A button anchored to the bottom-right corner, 20 reference pixels in from each edge.
TEST_F(ScalingTest, BottomRightButtonKeepsItsPlaceAtTheCorner) {
    Object& o = canvasObject->addChild("Next");
    auto& rect = o.addComponent<RectTransform>();
    // With both anchors and the pivot on the same corner, anchoredPosition runs from the canvas's
    // bottom-right corner to the button's own.
    rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(1, 0);
    rect.anchoredPosition = {-20, 20};
    rect.sizeDelta = {160, 80};
    o.addComponent<Image>();
    int clicks = 0;
    o.addComponent<Button>().onClick.addListener([&] { ++clicks; });

    struct Screen { int w, h; };
    for (Screen s : {Screen{1280, 720}, Screen{1920, 1080}, Screen{800, 1280}}) {
        engine.setScreenSize({s.w, s.h});
        float scale = s.h / 720.0f;   // matched by height
        const ScreenRect& placed = engine.system<UiSystem>()->layout(engine).elements().back().screen;
        // At 1920x1080 the scale is 1.5, so the right edge falls at 1920 - 30 = 1890 and the left
        // one at 1920 - 270 = 1650.
        auto corners = placed.corners();
        std::string at = std::to_string(s.w) + "x" + std::to_string(s.h);
        EXPECT_NEAR(corners[1].x, s.w - 20 * scale, 1e-3) << at;   // bottom-right corner
        EXPECT_NEAR(corners[1].y, 20 * scale, 1e-3) << at;
        EXPECT_NEAR(corners[3].x, s.w - 180 * scale, 1e-3) << at;  // top-left corner
        EXPECT_NEAR(corners[3].y, 100 * scale, 1e-3) << at;
        EXPECT_EQ(rect.screenRect().center(), screenRect(rect).center()) << at << ": the one-off answer agrees";
        int before = clicks;
        // The button's centre is 20 + 160 / 2 = 100 in from the right and 20 + 80 / 2 = 60 up.
        tap({s.w - 100 * scale, 60 * scale});
        EXPECT_EQ(clicks, before + 1) << at;
    }
}

TEST_F(ScalingTest, MatchByWidthAndStretchedAnchors) {
    canvas->matchWidthOrHeight = 0;
    engine.setScreenSize({640, 720});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(engine.screenSize()), 0.5f);
    Object& bar = canvasObject->addChild("Bar");
    auto& rect = bar.addComponent<RectTransform>();
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    // At scale 0.5 the 640 pixels hold 1280 units; less 40 that is 1240, or 620 pixels, from 10 to
    // 630.
    rect.sizeDelta = {-40, 60};   // full width less 20 each side, 60 high, at the top
    ScreenRect r = screenRect(rect);
    auto c = r.corners();
    EXPECT_NEAR(c[0].x, 10, 1e-3);
    EXPECT_NEAR(c[1].x, 630, 1e-3);
    EXPECT_NEAR(c[2].y, 720, 1e-3);
    EXPECT_NEAR(c[0].y, 690, 1e-3);
}

TEST_F(ScalingTest, MatchingTheShorterSideKeepsItAtTheReferenceHeightEitherWayRound) {
    canvas->matchShorterSide = true;
    struct Case {
        glm::ivec2 screen;
        float scale;
    };
    // 1080 / 720 gives 1.5 whichever way round the screen is; a screen of zero width must give 1,
    // not a scale of 0.
    for (auto [screen, scale] : {Case{{1280, 720}, 1}, Case{{2400, 1080}, 1.5f}, Case{{720, 1280}, 1}, Case{{1080, 2400}, 1.5f},
                                 Case{{0, 720}, 1}}) {
        EXPECT_FLOAT_EQ(canvas->scaleFactor(screen), scale) << screen.x << "x" << screen.y;
    }
    canvas->matchWidthOrHeight = 0.5f;   // unused while the shorter side is matched
    // A blend of the width's 2400 / 1280 = 1.875 with the height's 1.5 would come out above 1.5.
    EXPECT_FLOAT_EQ(canvas->scaleFactor({2400, 1080}), 1.5f);
}

TEST_F(ScalingTest, ChildrenFollowTheParentsRotationAndScale) {
    Object& parent = canvasObject->addChild("Wheel");
    auto& p = parent.addComponent<RectTransform>();
    p.anchorMin = p.anchorMax = glm::vec2(0);
    p.anchoredPosition = {300, 300};
    p.sizeDelta = {200, 200};
    parent.transform().setLocalEulerAngles({0, 0, -90});   // a quarter turn clockwise
    parent.transform().setLocalScale({0.5f, 0.5f, 1});
    Object& knob = parent.addChild("Knob");
    auto& k = knob.addComponent<RectTransform>();
    k.anchorMin = k.anchorMax = {0.5f, 1};   // top middle of the wheel
    k.sizeDelta = {20, 20};
    glm::vec2 at = screenRect(k).center();
    // Top middle is 100 above the centre; halved and turned clockwise: 50 to the right.
    EXPECT_NEAR(at.x, 350, 1e-3);
    EXPECT_NEAR(at.y, 300, 1e-3);
}

}  // namespace
}  // namespace ui_test
