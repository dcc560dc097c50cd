/*
 * Drives toggles, a scrollbar and an input field through pointer and key input and checks both the
 * state they end in and the events they raise. Controls are placed at known canvas points,
 * listeners write their events into vectors, and the tests compare those with the exact expected
 * sequence, so a surplus event fails as much as a lacking one. Results are read straight after a
 * tap, while single pointer, key and text events are queued and need a frame before they show.
 */
#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using Phase = PointerEvent::Phase;

class ControlsTest : public UiFixture {
protected:
    // Three toggles in one group, side by side at y 300, the first on.
    void makeGroup(bool allowSwitchOff) {
        // Fills group and toggles for the test to use. It does not clear the vectors, so it is
        // meant to run once per test.
        group = &canvasObject->addComponent<ToggleGroup>();
        group->allowSwitchOff = allowSwitchOff;
        for (int i = 0; i < 3; ++i) {
            Object& o = element("Toggle " + std::to_string(i), {200.0f + 200 * i, 300}, {100, 100});
            Object& mark = element(o, "Check", {0, 0}, {10, 10});
            // The mark lies over the toggle, so it is taken out of hit testing and the toggle's
            // own image gets the tap.
            mark.getComponent<Image>()->raycastTarget = false;
            Toggle& t = o.addComponent<Toggle>();
            t.graphic.reset(mark.getComponent<Image>());
            t.setGroup(group);
            // Set before the listener is added, so the starting states do not show up in changes.
            t.setIsOn(i == 0);
            // The index is captured by value because the loop variable is gone when the event
            // comes.
            t.onValueChanged.addListener([this, i](std::span<const Arg> v) {
                changes.push_back(std::to_string(i) + (*ArgAs<bool>::from(v[0]) ? " on" : " off"));
            });
            toggles.push_back(&t);
        }
        engine.frame();
    }
    std::vector<bool> states() const {
        std::vector<bool> out;
        for (Toggle* t : toggles) out.push_back(t->isOn());
        return out;
    }
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
};

TEST_F(ControlsTest, ToggleGroupIsExclusive) {
    makeGroup(false);
    // Toggle 2 sits at 200 + 2 * 200 = 600.
    tap({600, 300});
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(changes, (std::vector<std::string>{"0 off", "2 on"})) << "the old one goes off first";
    EXPECT_FALSE(toggles[0]->graphic->enabled()) << "check mark follows the state";
    EXPECT_TRUE(toggles[2]->graphic->enabled());
    // Without allowSwitchOff a tap on the toggle that is on changes nothing, or the group would be
    // left with none on.
    tap({600, 300});
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true})) << "the one that is on stays on";
    toggles[1]->setIsOn(true);
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false})) << "from code too";
}

TEST_F(ControlsTest, ToggleGroupAllowingSwitchOff) {
    makeGroup(true);
    // Taps toggle 0, the one that is on; with switching off allowed, none remains.
    tap({200, 300});
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
}

TEST_F(ControlsTest, ToggleGroupStartKeepsTheFirstOfSeveralOnAndForcesNone) {
    // The states as a scene would hold them, then those expected after the first frame: {false,
    // true, true} keeps index 1 and drops index 2, and a group with none on stays that way.
    struct Case { std::vector<bool> scene, started; };
    const Case cases[] = {{{false, true, true}, {false, true, false}},
                          {{true, false, true}, {true, false, false}},
                          {{false, false, false}, {false, false, false}}};
    for (const Case& c : cases) {
        Object& panel = canvasObject->addChild("Panel");
        panel.setActive(false);
        group = &panel.addComponent<ToggleGroup>();
        // The pointers from the previous round belong to a destroyed panel.
        toggles.clear();
        for (bool on : c.scene) {
            Toggle& t = panel.addChild("T").addComponent<Toggle>();
            t.setGroup(group);
            t.setIsOn(on);   // inactive: not yet in the group, as when a scene is read
            toggles.push_back(&t);
        }
        // Activation lets the toggles join the group; the conflict between them is settled by the
        // end of the next frame.
        panel.setActive(true);
        engine.frame();
        EXPECT_EQ(states(), c.started);
        panel.destroy();
    }
}

TEST_F(ControlsTest, ScrollbarStepsFollowThePointer) {
    Object& o = element("Gear", {640, 200}, {200, 40});
    Object& handle = o.addChild("Handle");
    auto& h = handle.addComponent<RectTransform>();
    auto& bar = o.addComponent<Scrollbar>();
    // Two steps leave only the values 0 and 1.
    bar.numberOfSteps = 2;
    bar.size = 0.5f;
    bar.handleRect.reset(&h);
    std::vector<float> values;
    bar.onValueChanged.addListener([&](std::span<const Arg> v) { values.push_back(*ArgAs<float>::from(v[0])); });
    // The bar spans x 540 to 740. The press near its left end keeps the value at 0 and raises no
    // event; the drag to 700 snaps to 1, which is the one event.
    pointer(Phase::Down, {560, 200});
    pointer(Phase::Drag, {700, 200});
    pointer(Phase::Up, {700, 200});
    engine.frame();
    EXPECT_EQ(values, std::vector<float>{1.0f}) << "snapped to the second step";
    // A handle of size 0.5 at value 1 covers the last half of the bar.
    EXPECT_FLOAT_EQ(h.anchorMin.x, 0.5f);
    EXPECT_FLOAT_EQ(h.anchorMax.x, 1.0f);
    // 0.2 is nearer to 0 than to 1, so it snaps to 0 and raises the second event. The same call
    // again ends on the same step and raises none.
    bar.setValue(0.2f);
    EXPECT_FLOAT_EQ(bar.value(), 0.0f);
    bar.setValue(0.2f);
    EXPECT_EQ(values.size(), 2u) << "no change, no event";
}

TEST_F(ControlsTest, InputFieldTypesWhileFocused) {
    Object& o = element("Name", {640, 400}, {300, 50});
    Object& label = element(o, "Text", {0, 0}, {300, 50});
    label.getComponent<Image>()->raycastTarget = false;
    auto& text = label.addComponent<Text>();
    auto& field = o.addComponent<InputField>();
    field.textComponent.reset(&text);
    field.characterLimit = 5;
    std::vector<std::string> ended;
    field.onEndEdit.addListener([&](std::span<const Arg> v) { ended.push_back(*ArgAs<std::string>::from(v[0])); });

    // Text typed without focus is dropped, not saved up: it does not appear after the tap either.
    engine.input().queueText("ignored");
    engine.frame();
    EXPECT_EQ(field.text(), "") << "not focused";
    tap({640, 400});
    EXPECT_TRUE(field.isFocused());
    EXPECT_TRUE(field.caretVisible());
    // Five characters but six bytes in UTF-8. They fill the limit, so nothing of the second text
    // queued for the same frame fits.
    engine.input().queueText("Zoë K");
    engine.input().queueText("long");
    engine.frame();
    EXPECT_EQ(field.text(), "Zoë K") << "five characters, not five bytes";
    EXPECT_EQ(text.text, "Zoë K");
    // Each new press removes one character: first the K, then the space. The release in between
    // makes the second a new press.
    engine.input().queueKey("backspace", true);
    engine.frame();
    engine.input().queueKey("backspace", false);
    engine.frame();
    engine.input().queueKey("backspace", true);
    engine.frame();
    EXPECT_EQ(field.text(), "Zoë");
    // Release and press within one frame still count as a new press. The last character takes two
    // bytes, and removing only one would leave broken UTF-8.
    engine.input().queueKey("backspace", false);
    engine.input().queueKey("backspace", true);
    engine.frame();
    EXPECT_EQ(field.text(), "Zo") << "a whole character goes";
    engine.input().queueKey("return", true);
    engine.frame();
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Zo"});
    tap({640, 400});
    // The field covers x 490 to 790 and y 375 to 425, so this point is outside it. The edit ends
    // with an event although the text did not change.
    tap({100, 100});
    EXPECT_FALSE(field.isFocused()) << "a press elsewhere ends the edit";
    EXPECT_EQ(ended.size(), 2u);
}

}  // namespace
}  // namespace ui_test
