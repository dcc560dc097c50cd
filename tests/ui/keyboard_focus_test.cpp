// The keyboard focus: Tab walks the controls a player could click, a dialogue hides the ones
// under it, and Return presses the focused control without the game seeing the key.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/escape_action.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class KeyboardFocusTest : public UiFixture {
protected:
    Object& button(const std::string& name, glm::vec2 at, int& clicks) { return button(*canvasObject, name, at, clicks); }
    // The counter is held by reference and must outlive the button, which is why the fixture keeps
    // the counters as members.
    Object& button(Object& parent, const std::string& name, glm::vec2 at, int& clicks) {
        Object& o = element(parent, name, at, {200, 60});
        o.addComponent<Button>().onClick.addListener(std::function<void()>([&clicks] { ++clicks; }));
        return o;
    }
    // Runs exactly one frame after the event, so what the game sees of the key can be read for
    // that frame.
    void key(const char* name, bool down) {
        engine.input().queueKey(name, down);
        engine.frame();
    }
    // Takes two frames, so the key goes down and up in separate ones. Tests that must look at the
    // input between the two queue the keys themselves.
    void press(const char* name) {
        key(name, true);
        key(name, false);
    }
    // Asks the system afresh each time; null means no control has the focus.
    const Object* focused() { return engine.system<UiSystem>()->keyboardFocus().focused(); }

    int top = 0, middle = 0, bottom = 0;
};

TEST_F(KeyboardFocusTest, TabWalksTheControlsInReadingOrderAndWraps) {
    // Created out of reading order on purpose: y grows upwards, so Top at 600 must come first
    // although Bottom was made first. The fourth Tab wraps round to Top.
    Object& b = button("Bottom", {640, 100}, bottom);
    Object& t = button("Top", {640, 600}, top);
    Object& m = button("Middle", {640, 360}, middle);
    engine.frame();
    EXPECT_EQ(focused(), nullptr);
    const Object* expected[] = {&t, &m, &b, &t};
    for (const Object* next : expected) {
        press("tab");
        EXPECT_EQ(focused(), next) << next->name();
    }
    // Queued without a frame of its own, so it goes down in the same frame as the first Tab and
    // stays down until its release below. Going back from Top wraps to Bottom.
    engine.input().queueKey("left shift", true);
    press("tab");
    EXPECT_EQ(focused(), &b) << "Shift+Tab goes back";
    engine.input().queueKey("left shift", false);
    // The release of Shift is handled in the same frame as this key; from Bottom, Up leads to
    // Middle.
    press("up");
    EXPECT_EQ(focused(), &m) << "Up moves once a control has the focus";
}

TEST_F(KeyboardFocusTest, ReturnPressesTheFocusedControlAndTheGameDoesNotSeeTheKey) {
    button("Only", {640, 360}, middle);
    engine.frame();
    press("tab");
    // Queued by hand because press would run on to the release, and the key-down state has to be
    // read in this very frame. The click comes on the way down.
    engine.input().queueKey("return", true);
    engine.frame();
    EXPECT_EQ(middle, 1);
    EXPECT_FALSE(engine.input().getKeyDown("return"));
    engine.input().queueKey("return", false);
    engine.frame();
    EXPECT_FALSE(engine.input().getKeyUp("return")) << "its release is swallowed too";
    // A second press clicks again, so swallowing the first one left nothing stuck.
    press("return");
    EXPECT_EQ(middle, 2);
}

TEST_F(KeyboardFocusTest, WithoutFocusReturnIsTheGames) {
    button("Only", {640, 360}, middle);
    engine.frame();
    // The same key with no Tab before it: no click, and the game gets it.
    engine.input().queueKey("return", true);
    engine.frame();
    EXPECT_EQ(middle, 0);
    EXPECT_TRUE(engine.input().getKeyDown("return"));
}

TEST_F(KeyboardFocusTest, ADialogueOverAControlHidesItFromTheFocus) {
    Object& under = button("Under", {640, 360}, bottom);
    button("Other", {640, 100}, middle);
    engine.frame();
    // Under is the higher of the two, at 360 against 100, so the first Tab lands on it.
    press("tab");
    ASSERT_EQ(focused(), &under);
    // Covers the whole 1280 by 720 canvas and is created last, so it is drawn over both buttons.
    Object& shade = element("Shade", {640, 360}, {1280, 720});
    Object& ok = button(shade, "Ok", {640, 360}, top);
    engine.frame();
    // The focus was given before the shade appeared, so cover has to be checked again when the key
    // comes. The covered control also loses the focus.
    press("return");
    EXPECT_EQ(bottom, 0) << "the covered control is not pressed";
    EXPECT_EQ(focused(), nullptr);
    press("tab");
    EXPECT_EQ(focused(), &ok);
    // Ok is the only control within reach, so Tab wraps from it to itself.
    press("tab");
    EXPECT_EQ(focused(), &ok) << "the controls under the shade stay out of reach";
}

TEST_F(KeyboardFocusTest, TogglesTakeTheFocusAndFlip) {
    Object& o = element("Toggle", {640, 360}, {100, 60});
    auto& toggle = o.addComponent<Toggle>();
    engine.frame();
    press("tab");
    // Space works the focused control just as Return does.
    press("space");
    EXPECT_TRUE(toggle.isOn());
}

TEST_F(KeyboardFocusTest, ThePointerTakesTheFocusAway) {
    button("Only", {640, 360}, middle);
    engine.frame();
    press("tab");
    // An empty spot: the button covers x 540 to 740. A press need not hit another control to take
    // the focus away.
    tap({10, 10});
    EXPECT_EQ(focused(), nullptr);
}

// Escape belongs to the topmost EscapeAction on screen (an open dialogue), not to the page
// under it; with none on screen the game sees the key.
TEST_F(KeyboardFocusTest, EscapeGoesToTheTopmostEscapeActionAndNotToTheGame) {
    int pageBacks = 0, dialogueCloses = 0;
    Object& page = element("Page", {640, 360}, {1280, 720});
    page.addComponent<EscapeAction>().onEscape.addListener(std::function<void()>([&] { ++pageBacks; }));
    // Created after the page, so it is on top where the two overlap.
    Object& dialogue = element("Dialogue", {640, 360}, {600, 300});
    dialogue.addComponent<EscapeAction>().onEscape.addListener(std::function<void()>([&] { ++dialogueCloses; }));
    engine.frame();
    engine.input().queueKey("escape", true);
    engine.frame();
    EXPECT_FALSE(engine.input().getKeyDown("escape"));
    // The listener only counts, so the dialogue is still open when the key comes up. The release
    // must be hidden from the game too and must not raise the action a second time.
    engine.input().queueKey("escape", false);
    engine.frame();
    EXPECT_FALSE(engine.input().getKeyUp("escape"));
    EXPECT_EQ(dialogueCloses, 1);
    EXPECT_EQ(pageBacks, 0);
    // Both must be off screen before the key is queued, or one of them would still take it.
    dialogue.setActive(false);
    page.setActive(false);
    engine.frame();
    engine.input().queueKey("escape", true);
    engine.input().queueKey("escape", false);
    engine.frame();
    EXPECT_TRUE(engine.input().getKeyUp("escape"));
}

// A tap that falls in one frame, or a release whose press came before the window had
// focus, still closes the dialogue, and the game sees neither.
TEST_F(KeyboardFocusTest, EscapeTappedInOneFrameOrReleasedAloneClosesTheDialogue) {
    int closes = 0;
    Object& dialogue = element("Dialogue", {640, 360}, {600, 300});
    dialogue.addComponent<EscapeAction>().onEscape.addListener(std::function<void()>([&] { ++closes; }));
    engine.frame();
    // True is a press and false a release: first both in one frame, then a release alone. The
    // first round leaves the key up, so the second release really has no press before it. The
    // size, 2 or 1, names the round in a failure.
    const std::vector<std::vector<bool>> phases = {{true, false}, {false}};
    for (const auto& keys : phases) {
        closes = 0;
        for (bool down : keys) engine.input().queueKey("escape", down);
        engine.frame();
        EXPECT_EQ(closes, 1) << keys.size();
        EXPECT_FALSE(engine.input().getKeyDown("escape")) << keys.size();
        EXPECT_FALSE(engine.input().getKeyUp("escape")) << keys.size();
    }
}

}  // namespace
}  // namespace ui_test
