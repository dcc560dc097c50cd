/*
 * Switches a RectTransform between two placements as the screen turns: the portrait one from this
 * component's fields, the landscape one saved from the element. awake saves before it places;
 * after that, follow acts only when the screen's orientation differs from the one last applied.
 */
#include "engine/ui/portrait_rect.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

PortraitRect::Placement PortraitRect::of(const RectTransform& rect) {
    return {rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition, rect.sizeDelta};
}

void PortraitRect::put(RectTransform& rect, const Placement& p) {
    rect.anchorMin = p.anchorMin;
    rect.anchorMax = p.anchorMax;
    rect.pivot = p.pivot;
    rect.anchoredPosition = p.anchoredPosition;
    rect.sizeDelta = p.sizeDelta;
}

void PortraitRect::awake() {
    // Saved before follow can overwrite it, so a game started in portrait still has a landscape
    // placement to return to.
    if (auto* rect = object().getComponent<RectTransform>()) landscape_ = of(*rect);
    follow();
}

void PortraitRect::follow() {
    // Runs each frame: the screen's shape is checked before any component lookup.
    glm::ivec2 screen = engine().screenSize();
    // A square screen counts as landscape.
    int portrait = screen.y > screen.x ? 1 : 0;
    if (portrait == shown_) return;
    auto* rect = object().getComponent<RectTransform>();
    if (!rect) return;
    // Not done when leaving portrait: the rect then holds the portrait values, which would replace
    // the saved landscape ones.
    if (shown_ == 0) landscape_ = of(*rect);   // what others moved it to in landscape stays
    put(*rect, portrait ? Placement{anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta} : landscape_);
    shown_ = portrait;
}

void PortraitRect::reflect(Reflect<PortraitRect>& r) {
    r.field("anchorMin", &PortraitRect::anchorMin)
        .field("anchorMax", &PortraitRect::anchorMax)
        .field("pivot", &PortraitRect::pivot)
        .field("anchoredPosition", &PortraitRect::anchoredPosition)
        .field("sizeDelta", &PortraitRect::sizeDelta);
}

}  // namespace engine
