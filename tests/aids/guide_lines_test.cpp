// Reversing guide lines: shown over the rear view only in reverse (and not when switched
// off); straight back they lie mirror-like about the middle, and they bend the way the
// front wheels turn the car's back.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "tests/aids/aids_fixture.h"

namespace {

class GuideLinesTest : public aids_test::AidsScene {
protected:
    bool shown() { return object("HUD/Rear View/Guide Lines").activeInHierarchy(); }
    // The far ends of the left and right lines, in the rear view's pixels.
    glm::vec2 farEnd(int piece) {
        return object("HUD/Rear View/Guide Lines/Piece " + std::to_string(piece)).getComponent<engine::RectTransform>()->anchoredPosition;
    }
    glm::vec2 leftEnd() { return farEnd(11); }
    glm::vec2 rightEnd() { return farEnd(23); }
    void steer(float s) {
        engine->input().setDriveOverride(engine::DriveAxes{0, 0, s});
        seconds(1);
    }
};

TEST_F(GuideLinesTest, TheyShowInReverseOnly) {
    openLevel();
    EXPECT_FALSE(shown());
    car().setDirection(1);
    frames(1);
    EXPECT_TRUE(shown());
    seconds(4);   // past the level's own hiding of the rear view
    EXPECT_TRUE(shown());
    car().setDirection(0);
    frames(1);
    EXPECT_FALSE(shown());
}

TEST_F(GuideLinesTest, SwitchedOffTheyNeverShow) {
    openLevel({{"GuideLines", 0}});
    car().setDirection(1);
    frames(2);
    EXPECT_FALSE(shown());
}

TEST_F(GuideLinesTest, TheyBendWithTheSteering) {
    openLevel();
    car().setDirection(1);
    steer(0);
    glm::vec2 left = leftEnd(), right = rightEnd();
    EXPECT_NEAR(left.x, -right.x, 0.5f);
    EXPECT_NEAR(left.y, right.y, 0.5f);
    EXPECT_LT(left.x, 0);
    steer(1);   // wheels to the right: backing up, the rear swings right
    EXPECT_GT(leftEnd().x, left.x + 5);
    EXPECT_GT(rightEnd().x, right.x + 5);
    steer(-1);
    EXPECT_LT(leftEnd().x, left.x - 5);
    EXPECT_LT(rightEnd().x, right.x - 5);
}

}  // namespace
