/*
 * Checks a dialogue that opens and closes by switching objects on and off while two transition
 * objects slide its body. Showing switches the root and the show object on; hiding swaps to the
 * hide object at once and switches the root off a tenth of a second later in scaled time. The
 * tests count frames of 1/60 s, so 6 frames cover that delay and 18 cover a slide of 0.3 s. The
 * last test covers a simpler component that switches a panel directly.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/tween/tween_module.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/dialogue.h"
#include "game/menus/hide_dialogue_transition.h"
#include "game/menus/menus_types.h"
#include "game/menus/show_dialogue_transition.h"
#include "game/menus/skip_dialogue.h"

namespace {
using namespace game;

// A closed dialogue: root with Dialogue, a body placed by its rectangle, and the two
// transition objects, all as a scene would hold them.
class DialogueTest : public ::testing::Test {
protected:
    // Root and transitions are switched off before the transition components are added, so no
    // slide begins until a test opens the dialogue. The body waits at y 700, the starting point
    // for the positions worked out below.
    void SetUp() override {
        registerMenusTypes();
        engine.log().setEcho(false);
        engine::installTween(engine);
        root.setActive(false);
        body.addComponent<engine::RectTransform>().anchoredPosition = {0, 700};
        showT.setActive(false);
        hideT.setActive(false);
        showT.addComponent<ShowDialogueTransition>().dialogueBody = &body;
        auto& hide = hideT.addComponent<HideDialogueTransition>();
        hide.dialogueBody = &body;
        hide.dialogueBox = &root;
        dialogue.HideTransition = &hideT;
        dialogue.ShowTransition = &showT;
    }
    float bodyY() const { return body.getComponent<engine::RectTransform>()->anchoredPosition.y; }

    // Members are initialised in the order declared, and each reference below is made from one
    // above it: the scene needs the engine, the children need the root. Reordering them would use
    // a member before it exists.
    engine::Engine engine;
    engine::Object& root = engine.scene().createObject("Dialogue");
    Dialogue& dialogue = root.addComponent<Dialogue>();
    engine::Object& body = root.addChild("Body");
    engine::Object& showT = root.addChild("Show");
    engine::Object& hideT = root.addChild("Hide");
};

TEST_F(DialogueTest, ShowOpensWithTheShowTransitionOn) {
    // A finished close leaves the hide transition on, so opening has to switch it off again.
    hideT.setActive(true);
    dialogue.ShowDialogue();
    EXPECT_TRUE(root.activeSelf());
    EXPECT_TRUE(showT.activeSelf());
    EXPECT_FALSE(hideT.activeSelf());
}

TEST_F(DialogueTest, HideSwitchesOffATenthOfAScaledSecondLater) {
    dialogue.ShowDialogue();
    dialogue.HideDialogue();
    EXPECT_TRUE(hideT.activeSelf());
    EXPECT_FALSE(showT.activeSelf());
    // Five frames are 0.083 s, short of the delay; the sixth reaches 0.1 s.
    engine.runFrames(5);
    EXPECT_TRUE(root.activeSelf()) << "still closing after 5/60 s";
    engine.frame();
    EXPECT_FALSE(root.activeSelf());
    EXPECT_TRUE(hideT.activeSelf()) << "the hide transition stays on, under the closed dialogue";
}

TEST_F(DialogueTest, AtTimeScaleZeroAClosingDialogueStaysOnScreenUntilTimeRuns) {
    dialogue.ShowDialogue();
    engine.time().setTimeScale(0);
    dialogue.HideDialogue();
    // Two seconds of frames add no scaled time, so the whole delay is still ahead and takes 6
    // frames once the scale is back at 1.
    engine.runFrames(120);
    EXPECT_TRUE(root.activeSelf());
    EXPECT_TRUE(hideT.activeSelf());
    engine.time().setTimeScale(1);
    engine.runFrames(6);
    EXPECT_FALSE(root.activeSelf());
}

TEST_F(DialogueTest, WithoutTransitionsItSimplySwitchesOnAndOff) {
    dialogue.HideTransition = nullptr;
    dialogue.ShowTransition = nullptr;
    dialogue.ShowDialogue();
    EXPECT_TRUE(root.activeSelf());
    dialogue.HideDialogue();
    // The frames are needed even without transitions, because the switch-off may still come after
    // the delay. Null transitions are a valid setup and must log nothing.
    engine.runFrames(6);
    EXPECT_FALSE(root.activeSelf());
    EXPECT_TRUE(engine.log().lines().empty());
}

TEST_F(DialogueTest, ReopenedWhileClosingItStaysOpen) {
    dialogue.ShowDialogue();
    dialogue.HideDialogue();
    // Reopened at 0.05 s, halfway through the delay. The pending switch-off would fall due 3
    // frames later, so the 30 frames below would reveal one that was not cancelled.
    engine.runFrames(3);
    dialogue.ShowDialogue();
    engine.runFrames(30);
    EXPECT_TRUE(root.activeSelf());
    EXPECT_TRUE(showT.activeSelf());
    EXPECT_FALSE(hideT.activeSelf());
}

TEST_F(DialogueTest, ButtonsAndTimedCallsReachItsOperationsByName) {
    for (const char* op : {"ShowDialogue", "HideDialogue", "setDefault"})
        EXPECT_EQ(engine::callOp(dialogue, op, {}), "") << op;
    // No frame has run, so the delayed hide cannot have taken effect: it is setDefault, called
    // last, that switches the root off at once.
    EXPECT_FALSE(root.activeSelf());
}

TEST_F(DialogueTest, TheShowSlideBringsTheBodyToZeroInThreeTenthsOnlyTheFirstTime) {
    dialogue.ShowDialogue();
    // Half of the 18 frames brings the body half of the way, from 700 to 350, so the slide is
    // linear.
    engine.runFrames(9);
    EXPECT_NEAR(bodyY(), 350, 0.5f);
    engine.runFrames(9);
    EXPECT_FLOAT_EQ(bodyY(), 0);
    // A position no slide would end on. The show transition is switched off as well, so that the
    // next opening activates it again and a repeated slide would move the body from 123.
    body.getComponent<engine::RectTransform>()->anchoredPosition.y = 123;
    showT.setActive(false);
    dialogue.ShowDialogue();
    engine.runFrames(30);
    EXPECT_FLOAT_EQ(bodyY(), 123) << "later activations only switch the transition on";
}

TEST_F(DialogueTest, TheHideSlideMovesTheBodyDownOutOfView) {
    dialogue.ShowDialogue();
    engine.runFrames(18);
    dialogue.HideDialogue();
    engine.runFrames(6);
    EXPECT_FALSE(root.activeSelf()) << "off before the slide has finished";
    root.setActive(true);   // look at where the slide had got to, and let it finish
    // A third of the way from 0 to -700, about -233: the slide keeps its place when the root goes
    // off at frame 6, and the other 12 frames complete it.
    EXPECT_NEAR(bodyY(), -700 * 6 / 18.0f, 0.5f);
    engine.runFrames(12);
    EXPECT_FLOAT_EQ(bodyY(), -700);
}

TEST_F(DialogueTest, ADialogueOpenedDuringAPauseStillSlidesIn) {
    engine.time().setTimeScale(0);
    dialogue.ShowDialogue();
    // The slide runs on unscaled time, unlike the switch-off after a hide, which waits while the
    // scale is 0.
    engine.runFrames(18);
    EXPECT_FLOAT_EQ(bodyY(), 0);
}

TEST_F(DialogueTest, ASceneObjectBodyMovesByItsLocalPosition) {
    engine::Object& plain = root.addChild("Plain");
    plain.transform().setLocalPosition({5, 300, 2});
    // Must be set before the first opening, as later ones do not slide. Without a rectangle the
    // body moves by its transform, and just y changes: (5, 300, 2) ends at (5, 0, 2).
    showT.getComponent<ShowDialogueTransition>()->dialogueBody = &plain;
    dialogue.ShowDialogue();
    engine.runFrames(18);
    EXPECT_EQ(plain.transform().localPosition(), glm::vec3(5, 0, 2));
}

TEST_F(DialogueTest, ATransitionWithoutABodySaysSoAndDoesNothing) {
    showT.getComponent<ShowDialogueTransition>()->dialogueBody = nullptr;
    dialogue.ShowDialogue();
    engine.runFrames(18);
    EXPECT_FLOAT_EQ(bodyY(), 700);
    // One line for the whole run, not one per frame; asserted because the next line reads the
    // first entry.
    ASSERT_EQ(engine.log().lines().size(), 1u);
    EXPECT_NE(engine.log().lines()[0].find("ShowDialogueTransition.dialogueBody"), std::string::npos);
}

TEST(SkipDialogueTest, ShowsAndHidesThePanel) {
    registerMenusTypes();
    engine::Engine engine;
    engine.log().setEcho(false);
    engine::Object& panel = engine.scene().createObject("Skip Panel");
    panel.setActive(false);
    auto& skip = engine.scene().createObject("Skip").addComponent<SkipDialogue>();
    skip.dialogue = &panel;
    skip.ShowDialogue();
    EXPECT_TRUE(panel.activeSelf());
    skip.HideDialogue();
    EXPECT_FALSE(panel.activeSelf());
    // Both calls now lack a panel, yet the second adds no line: the missing reference is reported
    // once.
    skip.dialogue = nullptr;
    skip.ShowDialogue();
    skip.HideDialogue();
    EXPECT_EQ(engine.log().lines().size(), 1u) << "one line for the missing panel";
}

}  // namespace
