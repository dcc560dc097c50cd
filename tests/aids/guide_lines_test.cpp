// Reversing guide lines: shown on the rear view only in reverse (and not when switched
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

TEST_F(GuideLinesTest, TheyShowOnTheRearViewInReverseOnly) {
    openLevel();
    seconds(3.5f);   // past the level's own hiding of the rear view at the start
    EXPECT_FALSE(shown());
    car().setDirection(1);
    frames(2);
    EXPECT_TRUE(shown());
    car().setDirection(0);
    frames(2);
    EXPECT_FALSE(shown());
}

TEST_F(GuideLinesTest, SwitchedOffTheyNeverShow) {
    openLevel({{"GuideLines", 0}});
    seconds(3.5f);
    car().setDirection(1);
    frames(2);
    EXPECT_TRUE(object("HUD/Rear View").activeSelf());
    EXPECT_FALSE(shown());
}

TEST_F(GuideLinesTest, TheyBendWithTheSteering) {
    openLevel();
    seconds(3.5f);
    car().setDirection(1);
    steer(0);
    glm::vec2 left = leftEnd(), right = rightEnd();
    EXPECT_NEAR(left.x, -right.x, 0.5f) << "straight back: mirror-like about the middle";
    EXPECT_NEAR(left.y, right.y, 0.5f);
    EXPECT_GT(std::abs(left.x - right.x), 20) << "the two corners' lines stand apart";
    steer(1);
    glm::vec2 rightTurn{leftEnd().x - left.x, rightEnd().x - right.x};
    EXPECT_GT(std::abs(rightTurn.x), 10);
    EXPECT_GT(rightTurn.x * rightTurn.y, 0) << "both lines bend the same way";
    steer(-1);
    glm::vec2 leftTurn{leftEnd().x - left.x, rightEnd().x - right.x};
    // The mirror image: each line bends as the other did, the other way.
    EXPECT_NEAR(leftTurn.x, -rightTurn.y, 1.0f);
    EXPECT_NEAR(leftTurn.y, -rightTurn.x, 1.0f);
}

}  // namespace
