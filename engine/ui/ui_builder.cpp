/*
 * Builds UI objects in layers. uiElement adds a child with a placed rectangle, uiPanel gives it an
 * Image, uiRounded turns that image into a sliced sprite, and uiButton adds a label, a Button and
 * press feedback. The functions return a reference to what they made, so the caller can add to it
 * or adjust it.
 */
#include "engine/ui/ui_builder.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/press_feedback.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {
constexpr glm::vec4 kButtonColor{1, 0.541f, 0.122f, 1};   // the interface's primary orange
constexpr glm::vec4 kButtonText{1, 1, 1, 1};
constexpr int kButtonFontSize = 28;
constexpr float kSliceBorder = 0.25f;   // of the rounded sprites: their corners are a quarter of them
}  // namespace

UiPlace stretched() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }

// The anchor serves as the pivot too, so the element's own matching point is what gets pinned:
// anchor {1, 1} with offset {-10, -10} puts its corner 10 units in from the parent's.
UiPlace pinned(glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) { return {anchor, anchor, anchor, offset, size}; }

Object& uiElement(Object& parent, const std::string& name, const UiPlace& place) {
    Object& o = parent.addChild(name);
    auto& rect = o.addComponent<RectTransform>();
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.pivot = place.pivot;
    rect.anchoredPosition = place.position;
    rect.sizeDelta = place.size;
    return o;
}

Object& uiPanel(Object& parent, const std::string& name, const UiPlace& place, glm::vec4 color) {
    Object& o = uiElement(parent, name, place);
    o.addComponent<Image>().color = color;
    return o;
}

Object& uiRounded(Object& parent, const std::string& name, const UiPlace& place, glm::vec4 color, const std::string& sprite,
                  float corner) {
    Object& o = uiPanel(parent, name, place, color);
    // uiPanel has just added the Image, so the pointer is used without a null check.
    auto* image = o.getComponent<Image>();
    image->sprite = Sprite{sprite};
    image->sliceBorder = kSliceBorder;
    image->sliceSize = corner;
    return o;
}

Text& uiLabel(Object& parent, const std::string& text, int fontSize, glm::vec4 color, const UiPlace& place) {
    auto& t = uiElement(parent, "Label", place).addComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    t.alignment = TextAnchor::MiddleCenter;
    // A label is drawn over its parent. As a raycast target it would be the topmost hit in place
    // of the button's own image.
    t.raycastTarget = false;
    return t;
}

Object& uiButton(Object& parent, const std::string& name, const UiPlace& place, std::function<void()> onClick) {
    Object& o = uiRounded(parent, name, place, kButtonColor, "ui/button");
    // The name doubles as the visible text, and the label's default place stretches it over the
    // whole button.
    uiLabel(o, name, kButtonFontSize, kButtonText);
    o.addComponent<Button>().onClick.addListener(std::move(onClick));
    o.addComponent<PressFeedback>();
    return o;
}

}  // namespace engine
