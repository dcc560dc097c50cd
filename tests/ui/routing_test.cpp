/*
 * Checks which control a pointer event reaches and who keeps it afterwards. Controls are placed at
 * known points, pointer events are queued and handled in order by the next frame, and callbacks
 * count or record what arrived. The first tests settle the hit itself: drawing order, hit flags,
 * groups, rotation and canvas order. The later ones follow a pointer that has gone down: its drags
 * and its release stay with the control it pressed, separately for each finger, and a click also
 * needs the release to be over that control.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/slider.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using Phase = PointerEvent::Phase;

// Two buttons on the same spot, Top drawn over Bottom; each case changes the scene a little
// and says which one a tap on the spot reaches.
struct TapCase {
    // Also names the case's holder object and labels its failures.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; what they need comes
    // in as the two buttons.
    void (*arrange)(Object& bottom, Object& top);
    int bottomClicks, topClicks;
};

// A button that cannot react but whose image can still be hit keeps the tap to itself, giving 0
// and 0. The tap reaches Bottom only when Top offers nothing to hit at that point: inactive, image
// off or not a target, group not blocking, scaled to zero, or moved 300 aside so that it begins at
// x 600.
const TapCase kTaps[] = {
    {"topmost only", [](Object&, Object&) {}, 0, 1},
    {"inactive top lets it through", [](Object&, Object& top) { top.setActive(false); }, 1, 0},
    {"non-interactable top takes it and does nothing",
     [](Object&, Object& top) { top.getComponent<Button>()->interactable = false; }, 0, 0},
    {"disabled top button still covers",
     [](Object&, Object& top) { top.getComponent<Button>()->setEnabled(false); }, 0, 0},
    {"top image not a raycast target",
     [](Object&, Object& top) { top.getComponent<Image>()->raycastTarget = false; }, 1, 0},
    {"top image disabled", [](Object&, Object& top) { top.getComponent<Image>()->setEnabled(false); }, 1, 0},
    {"canvas group not interactable",
     [](Object& bottom, Object& top) {
         // Both buttons are made unresponsive, so neither may count a click.
         bottom.addComponent<CanvasGroup>().interactable = false;
         top.addComponent<CanvasGroup>().interactable = false;
     },
     0, 0},
    {"canvas group not blocking raycasts",
     [](Object&, Object& top) { top.addComponent<CanvasGroup>().blocksRaycasts = false; }, 1, 0},
    {"top scaled to nothing", [](Object&, Object& top) { top.transform().setLocalScale(glm::vec3(0)); }, 1, 0},
    {"top moved aside",
     [](Object&, Object& top) { top.getComponent<RectTransform>()->anchoredPosition += glm::vec2(300, 0); }, 1, 0},
};

class RoutingTest : public UiFixture {};

TEST_F(RoutingTest, TapReachesOnlyTheTopmostLiveButton) {
    for (const TapCase& c : kTaps) {
        Object& holder = canvasObject->addChild(c.name);
        // Stretched over the whole canvas with no margin, so positions inside the holder are the
        // same as on the canvas.
        holder.addComponent<RectTransform>().anchorMax = glm::vec2(1);
        holder.getComponent<RectTransform>()->anchorMin = glm::vec2(0);
        holder.getComponent<RectTransform>()->sizeDelta = glm::vec2(0);
        Object& bottom = element(holder, "Bottom", {400, 300}, {200, 80});
        Object& top = element(holder, "Top", {400, 300}, {200, 80});
        int clicks[2] = {0, 0};
        bottom.addComponent<Button>().onClick.addListener([&] { ++clicks[0]; });
        top.addComponent<Button>().onClick.addListener([&] { ++clicks[1]; });
        // Runs after both buttons and their listeners exist, since the cases change those
        // components.
        c.arrange(bottom, top);
        tap({400, 300});
        EXPECT_EQ(clicks[0], c.bottomClicks) << c.name;
        EXPECT_EQ(clicks[1], c.topClicks) << c.name;
        // The holder stays in the scene, so it is switched off: its buttons would otherwise cover
        // the next case's spot, and their listeners refer to counters that end with this round.
        holder.setActive(false);
    }
}

TEST_F(RoutingTest, RotatedButtonIsHitOnlyInsideItsTurnedShape) {
    Object& diamond = element("Diamond", {400, 400}, {100, 100});
    // Turned by 45 degrees, the square reaches 50 * 1.414, about 70.7, along the axes. The point
    // (445, 445) is off by 45 + 45 = 90 and misses, while (465, 400) is off by 65 and hits.
    diamond.transform().setLocalEulerAngles({0, 0, 45});
    int clicks = 0;
    diamond.addComponent<Button>().onClick.addListener([&] { ++clicks; });
    tap({445, 445});   // the unturned square's corner: outside the diamond
    EXPECT_EQ(clicks, 0);
    tap({465, 400});   // beyond the unturned square's edge, inside the diamond's tip
    EXPECT_EQ(clicks, 1);
}

TEST_F(RoutingTest, ClickOnlyOnReleaseOverThePressedButton) {
    Object& a = element("A", {200, 200}, {100, 100});
    Object& b = element("B", {600, 200}, {100, 100});
    int clicksA = 0, clicksB = 0;
    a.addComponent<Button>().onClick.addListener([&] { ++clicksA; });
    b.addComponent<Button>().onClick.addListener([&] { ++clicksB; });

    // A frame runs between press and release so that a click on the way down would be noticed.
    pointer(Phase::Down, {200, 200});
    engine.frame();
    EXPECT_EQ(clicksA, 0) << "no click on the way down";
    pointer(Phase::Drag, {600, 200});
    pointer(Phase::Up, {600, 200});
    engine.frame();
    EXPECT_EQ(clicksA + clicksB, 0) << "released over another button";

    // All four events fall in one frame. Passing over B does not cancel the press, because only
    // the place of the release counts, and (210, 190) is inside A's 150 to 250.
    pointer(Phase::Down, {200, 200});
    pointer(Phase::Drag, {600, 200});
    pointer(Phase::Drag, {210, 190});
    pointer(Phase::Up, {210, 190});
    engine.frame();
    EXPECT_EQ(clicksA, 1) << "wandered off and came back";
}

TEST_F(RoutingTest, ButtonChildGraphicsPressTheButton) {
    Object& button = element("Button", {300, 300}, {200, 100});
    int clicks = 0;
    button.addComponent<Button>().onClick.addListener([&] { ++clicks; });
    // The label covers the whole button and takes the hit, so the press has to be passed up to the
    // button above it in the hierarchy.
    Object& label = element(button, "Label", {0, 0}, {200, 100});
    // Anchored to the button's centre, which makes the offset of zero put the label exactly over
    // it.
    label.getComponent<RectTransform>()->anchorMin = label.getComponent<RectTransform>()->anchorMax = glm::vec2(0.5f);
    tap({300, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(RoutingTest, LaterCanvasWithHigherSortingOrderIsOnTop) {
    Object& overlayObject = engine.scene().createObject("Overlay");
    overlayObject.addComponent<Canvas>().sortingOrder = 5;
    canvas->sortingOrder = 1;
    int under = 0, over = 0;
    element(*canvasObject, "Under", {640, 360}, {100, 100}).addComponent<Button>().onClick.addListener([&] { ++under; });
    element(overlayObject, "Over", {640, 360}, {100, 100}).addComponent<Button>().onClick.addListener([&] { ++over; });
    tap({640, 360});
    EXPECT_EQ(over, 1);
    // 9 now beats the overlay's 5. The order must be read at the time of the tap, not remembered
    // from the first one.
    canvas->sortingOrder = 9;
    tap({640, 360});
    EXPECT_EQ(under, 1) << "sorting order changed at run time";
    EXPECT_EQ(over, 1);
}

TEST_F(RoutingTest, DragThatStartsOnASliderMovesOnlyIt) {
    Object& first = element("First", {640, 400}, {400, 40});
    Object& second = element("Second", {640, 300}, {400, 40});
    auto& s1 = first.addComponent<Slider>();
    auto& s2 = second.addComponent<Slider>();
    std::vector<float> changes;
    s1.onValueChanged.addListener([&](std::span<const Arg> v) { changes.push_back(*ArgAs<float>::from(v[0])); });

    // The slider runs from x 440 to 840, so 540 is 100 / 400 = 0.25 and 740 is 0.75.
    pointer(Phase::Down, {540, 400});   // a quarter along
    engine.frame();
    EXPECT_NEAR(s1.value(), 0.25f, 1e-4);
    // At y 300 the pointer is over the second slider, but the first one took the press and keeps
    // following x.
    pointer(Phase::Drag, {740, 300});   // over the second slider, three quarters along
    engine.frame();
    EXPECT_NEAR(s1.value(), 0.75f, 1e-4);
    // Held at the end of the range. The release at the same point changes nothing, so the changes
    // are three: 0.25, 0.75 and 1.
    pointer(Phase::Drag, {2000, 300});  // far past the end
    pointer(Phase::Up, {2000, 300});
    engine.frame();
    EXPECT_FLOAT_EQ(s1.value(), 1.0f);
    EXPECT_FLOAT_EQ(s2.value(), 0.0f);
    // Must stop the test on failure, since back on an empty vector is undefined.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_FLOAT_EQ(changes.back(), 1.0f);
}

TEST_F(RoutingTest, SliderRangeWholeNumbersAndDirection) {
    auto& s = element("Lever", {640, 360}, {40, 200}).addComponent<Slider>();
    s.minValue = -1;
    s.maxValue = 1;
    s.direction = SlideDirection::TopToBottom;
    // The lever spans y 260 to 460, so 310 is three quarters of the way down from the top: -1 +
    // 0.75 * 2 = 0.5.
    pointer(Phase::Down, {640, 310});   // a quarter up from the bottom: three quarters down
    engine.frame();
    EXPECT_NEAR(s.value(), 0.5f, 1e-4);
    s.wholeNumbers = true;
    // Rounded to the nearest whole number, 0; the 7 after it is clamped to the maximum of 1.
    s.setValue(0.4f);
    EXPECT_FLOAT_EQ(s.value(), 0.0f);
    s.setValue(7);
    EXPECT_FLOAT_EQ(s.value(), 1.0f);
}

TEST_F(RoutingTest, EventTriggerGetsDownDragsAndEndOfDragInOrder) {
    auto& trigger = element("Wheel", {300, 300}, {200, 200}).addComponent<EventTrigger>();
    std::vector<std::string> got;
    // Builds a listener that notes its event's name and point. The name is copied into it because
    // the parameter ends with the call, while the list is shared by reference.
    auto record = [&](const char* what) {
        return [&got, what](glm::vec2 p) { got.push_back(std::string(what) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y))); };
    };
    trigger.add(EventTriggerType::PointerDown, record("down"));
    trigger.add(EventTriggerType::Drag, record("drag"));
    trigger.add(EventTriggerType::EndDrag, record("end"));
    // Added last although it is raised before the drag, so the recorded order comes from the
    // events and not from the order of registration.
    trigger.add(EventTriggerType::BeginDrag, record("begin"));

    pointer(Phase::Down, {300, 300});
    engine.frame();
    // The first movement raises two events at the same point, the begin and then the drag. Later
    // movements raise only the drag.
    pointer(Phase::Drag, {320, 310});
    engine.frame();
    pointer(Phase::Drag, {900, 600});   // far outside: the drag stays with the wheel
    pointer(Phase::Up, {900, 600});
    engine.frame();
    std::vector<std::string> expected = {"down 300,300", "begin 320,310", "drag 320,310", "drag 900,600", "end 900,600"};
    EXPECT_EQ(got, expected);

    // A press without movement starts no drag, so there is none to end.
    got.clear();
    tap({300, 300});
    EXPECT_EQ(got, std::vector<std::string>{"down 300,300"}) << "no drag, no end of drag";
}

TEST_F(RoutingTest, FingersAreIndependent) {
    Object& pedal = element("Gas", {1100, 150}, {150, 200});
    auto& trigger = pedal.addComponent<EventTrigger>();
    // Goes up on a press and down on a release, so a release delivered to the wrong control would
    // show as 0 too early.
    int held = 0;
    trigger.add(EventTriggerType::PointerDown, [&](glm::vec2) { ++held; });
    trigger.add(EventTriggerType::PointerUp, [&](glm::vec2) { --held; });
    int clicks = 0;
    element("Pause", {100, 650}, {80, 80}).addComponent<Button>().onClick.addListener([&] { ++clicks; });

    // The last argument tells the fingers apart. Finger 1 stays down on the pedal while finger 2
    // makes a whole tap elsewhere.
    pointer(Phase::Down, {1100, 150}, 1);
    engine.frame();
    tap({100, 650}, 2);
    EXPECT_EQ(held, 1) << "the first finger still holds the pedal";
    EXPECT_EQ(clicks, 1);
    pointer(Phase::Up, {1100, 150}, 1);
    engine.frame();
    EXPECT_EQ(held, 0);
}

TEST_F(RoutingTest, ClickThatHidesItsPanelLetsLaterTapsOfTheFrameThrough) {
    int closes = 0, behind = 0;
    // Created before the panel, so the panel covers it.
    element("Back", {640, 360}, {50, 50}).addComponent<Button>().onClick.addListener([&] { ++behind; });
    Object& panel = element("Panel", {640, 360}, {400, 400});
    // Positions count from the panel's corner, so (200, 200) is its centre, the same canvas point
    // as Back.
    auto& close = element(panel, "Close", {200, 200}, {100, 100}).addComponent<Button>();
    close.onClick.addListener([&] {
        ++closes;
        // Hides the panel from inside its own button's click, so the routing must survive the
        // hierarchy changing while it handles an event.
        panel.setActive(false);
    });
    // Both taps are queued before the single frame. Each press must be tested against the scene as
    // it is then; hits worked out once per frame would send the second tap to Close again and give
    // 2 and 0.
    for (int i = 0; i < 2; ++i) {
        pointer(Phase::Down, {640, 360});
        pointer(Phase::Up, {640, 360});
    }
    engine.frame();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(behind, 1) << "the second tap of the frame found the panel gone";
}

}  // namespace
}  // namespace ui_test
