// A pressed control shrinks and darkens while held, and for a tenth of a second after a tap.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/press_feedback.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using Phase = PointerEvent::Phase;

class PressFeedbackTest : public UiFixture {
protected:
    // The image gets its colour before the feedback is added, so the feedback meets the control in
    // its final look.
    PressFeedbackTest() : control(element("Control", {400, 300}, {200, 80})) {
        control.getComponent<Image>()->color = {1, 0.5f, 0, 1};
        button = &control.addComponent<Button>();
        feedback = &control.addComponent<PressFeedback>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame();
    }
    float scale() const { return control.transform().localScale().x; }
    glm::vec4 color() const { return control.getComponent<Image>()->color; }

    Object& control;
    Button* button = nullptr;
    PressFeedback* feedback = nullptr;
};

TEST_F(PressFeedbackTest, ATapShowsForATenthOfASecondThenTheControlIsAsBefore) {
    // The finger is already up here, yet the look holds: scale 0.94 and red 1 * 0.8 = 0.8, with
    // alpha untouched.
    tap({400, 300});
    EXPECT_FLOAT_EQ(scale(), 0.94f);
    EXPECT_FLOAT_EQ(color().r, 0.8f);
    EXPECT_FLOAT_EQ(color().a, 1);
    // Four frames are about 0.067 s and seven about 0.117 s. Checking on either side of 0.1 s
    // keeps clear of rounding at the sixth frame.
    frames(4);   // 1/15 s
    EXPECT_TRUE(feedback->pressed());
    frames(3);
    EXPECT_FALSE(feedback->pressed());
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_EQ(color(), glm::vec4(1, 0.5f, 0, 1));
}

TEST_F(PressFeedbackTest, AHeldControlStaysPressedUntilLetGo) {
    // Held for 0.5 s, five times the least time, so one frame after the release is enough.
    pointer(Phase::Down, {400, 300});
    frames(30);
    EXPECT_FLOAT_EQ(scale(), 0.94f);
    pointer(Phase::Up, {400, 300});
    frames(1);
    EXPECT_FLOAT_EQ(scale(), 1);   // held longer than the least time: let go at once
}

TEST_F(PressFeedbackTest, ANonInteractableControlDoesNotReact) {
    button->interactable = false;
    tap({400, 300});
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FALSE(feedback->pressed());
}

TEST_F(PressFeedbackTest, WhatOthersSetDuringThePressIsKept) {
    pointer(Phase::Down, {400, 300});
    frames(1);
    // Both values are replaced while the pressed look is on. The release must not put the old ones
    // back over them.
    control.getComponent<Image>()->color = {0, 1, 0, 1};   // a selection tint
    control.transform().setLocalScale(glm::vec3(2));       // a tween
    pointer(Phase::Up, {400, 300});
    // A sixth of a second, longer than the least time, so a late restore would show.
    frames(10);
    EXPECT_EQ(color(), glm::vec4(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(scale(), 2);
}

TEST_F(PressFeedbackTest, HidingAPressedControlRestoresIt) {
    pointer(Phase::Down, {400, 300});
    frames(1);
    // No frame follows, so the restoring has to happen within the deactivation itself.
    control.setActive(false);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FLOAT_EQ(color().r, 1);
}

}  // namespace
}  // namespace ui_test
