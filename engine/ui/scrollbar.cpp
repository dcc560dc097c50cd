/*
 * Turns a value from 0 to 1 into a handle's place along the bar, and a pointer position back into
 * a value. Changes pass through setValue, which snaps, stores, moves the handle and then raises
 * the event.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"

namespace engine {

float Scrollbar::snap(float value) const {
    float v = std::clamp(value, 0.0f, 1.0f);
    // Five steps lie 0.25 apart: 0.6 * 4 = 2.4 rounds to 2, giving 0.5.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    return v;
}

void Scrollbar::setValue(float value) {
    float v = snap(value);
    // Compared after snapping, so dragging within one step raises no event.
    if (v == value_) return;
    value_ = v;
    showValue();
    onValueChanged.invoke(Arg(v));
}

void Scrollbar::follow(const PointerData& p) {
    auto* rect = object().getComponent<RectTransform>();
    if (!rect || !isInteractable()) return;
    float handle = std::clamp(size, 0.0f, 1.0f);
    // A handle filling the bar has no room to move, and the division below would be by zero.
    if (handle >= 1) return;
    float t = alongDirection(direction, screenRect(*rect).fraction(p.position));
    // Centres the handle on the pointer: with size 0.2, t = 0.3 gives 0.2 / 0.8 = 0.25.
    setValue((t - handle / 2) / (1 - handle));
}

void Scrollbar::showValue() {
    float handle = std::clamp(size, 0.0f, 1.0f);
    float from = value_ * (1 - handle);
    if (RectTransform* h = handleRect.get()) spanAnchors(*h, direction, from, from + handle);
}

void Scrollbar::awake() {
    value_ = snap(value_);
    showValue();
}

void Scrollbar::reflect(Reflect<Scrollbar>& r) {
    r.base<Selectable>()
        .field("value", &Scrollbar::value_)
        .field("size", &Scrollbar::size)
        .field("numberOfSteps", &Scrollbar::numberOfSteps)
        .field("direction", &Scrollbar::direction)
        .field("handleRect", &Scrollbar::handleRect)
        .field("onValueChanged", &Scrollbar::onValueChanged)
        .op("setValue", &Scrollbar::setValue);
}

}  // namespace engine
