/*
 * Keeps value_ inside its range and mirrors it in the anchors of the fill and the handle. A
 * pointer position becomes a fraction along the direction, then a value, and enters through
 * setValue just as calls from code do. awake fits the starting value to the range and shows it
 * without invoking onValueChanged.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"

namespace engine {

float Slider::clampValue(float value) const {
    // std::clamp needs its bounds in order, and minValue may be the larger one.
    float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    float v = std::clamp(value, low, high);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float value) {
    float v = clampValue(value);
    // Compared after clamping and rounding, so a drag within one whole number raises no event.
    if (v == value_) return;
    value_ = v;
    showValue();
    onValueChanged.invoke(Arg(v));
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue) return 0;
    // A backwards range works too: from 10 to 0, the value 7 gives -3 / -10 = 0.3.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::follow(const PointerData& p) {
    auto* rect = object().getComponent<RectTransform>();
    if (!rect || !isInteractable()) return;
    float t = std::clamp(alongDirection(direction, screenRect(*rect).fraction(p.position)), 0.0f, 1.0f);
    setValue(minValue + t * (maxValue - minValue));
}

void Slider::showValue() {
    float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) spanAnchors(*fill, direction, 0, t);
    if (RectTransform* handle = handleRect.get()) spanAnchors(*handle, direction, t, t);
}

void Slider::awake() {
    value_ = clampValue(value_);
    showValue();
}

void Slider::reflect(Reflect<Slider>& r) {
    r.base<Selectable>()
        .field("value", &Slider::value_)
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("direction", &Slider::direction)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChanged", &Slider::onValueChanged)
        .op("setValue", &Slider::setValue);
}

}  // namespace engine
