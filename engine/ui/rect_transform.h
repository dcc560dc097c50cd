// RectTransform: a UI element's rectangle relative to its parent's. The anchors pick a
// box inside the parent (fractions of its size), sizeDelta grows that box, the pivot is
// the point of the rectangle that sits at the anchors' pivot point plus anchoredPosition.
// Rotation (local Z) and scale come from the object's Transform; its position is unused.
// Scene files give it at object level: "rect": {"anchorMin": [0,0], ...}.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/screen_rect.h"

namespace engine {

class RectTransform : public Component {
public:
    static constexpr const char* kTypeName = "RectTransform";

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0};
    glm::vec2 sizeDelta{100};

    // Where the last layout pass put it (see UiLayout); screenRect(rect) answers afresh.
    const ScreenRect& screenRect() const { return screen_; }
    void setScreenRect(const ScreenRect& rect) { screen_ = rect; }

    // This element inside a parent laid out at `parent`.
    ScreenRect placeIn(const ScreenRect& parent) const;

    static void reflect(Reflect<RectTransform>& r);

private:
    ScreenRect screen_;
};

// The rectangle of `rect` now, from its canvas down (no layout pass needed).
ScreenRect screenRect(const RectTransform& rect);

// Applies a scene file's object-level "rect" to `object` (adding its RectTransform).
// False, with the problems reported through ctx, on bad data.
bool applyRect(Object& object, const Json& value, FieldContext& ctx);

}  // namespace engine
