/*
 * Keeps two percentages and redraws from them: an accepted write through the CurrentValue or
 * MaxValue setter stores the number and calls UpDateUI(), which draws in the way Bars selects.
 * Scaled bars are tweened over time, while labels, image fills and sliders are set at once.
 * setValue() and setPointBar() stand apart from this path, since they use only their argument and
 * leave the stored values alone.
 */
#include "game/widgets/i_bar.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/widgets/bar_drawing.h"

namespace game {

namespace {
// The numbers must stay equal to the positions of the enumerators in BarType, from Single at 0 to
// Slider at 7.
constexpr engine::EnumName kBarTypes[] = {
    {"Single", 0}, {"Doubble", 1}, {"SingleWithText", 2}, {"DoubbleWithText", 3},
    {"Text", 4},   {"PointBar", 5}, {"ImageFiller", 6},   {"Slider", 7},
};
}

std::span<const engine::EnumName> enumNames(iBar::BarType) { return kBarTypes; }

void iBar::CurrentValue(float value) {
    // The negated comparison also refuses NaN, which a plain value > 100 test would let through.
    // Negative values are accepted.
    if (!(value <= 100)) return;
    currentValue = value;
    UpDateUI();
}

void iBar::MaxValue(float value) {
    if (!(value <= 100)) return;
    maxValue = value;
    UpDateUI();
}

// Can be called again at any time, for example after the fields were written directly, because it
// reads just the stored state.
void iBar::UpDateUI() {
    float c = currentValue / 100;
    float m = maxValue / 100;
    switch (Bars) {
        case BarType::Single: tweenBar(*this, currentBar, "currentBar", c, BarSpeed); break;
        case BarType::Doubble:
            tweenBar(*this, maxBar, "maxBar", m, BarSpeed);
            // The current bar takes twice as long as the maximum bar: with BarSpeed 1, maxBar
            // settles after 1 second and currentBar after 2.
            tweenBar(*this, currentBar, "currentBar", c, 2 * BarSpeed);
            break;
        case BarType::SingleWithText:
            tweenBar(*this, currentBar, "currentBar", c, BarSpeed);
            showPercent();
            break;
        case BarType::DoubbleWithText:
            tweenBar(*this, maxBar, "maxBar", m, BarSpeed);
            tweenBar(*this, currentBar, "currentBar", c, 2 * BarSpeed);
            showPercent();
            break;
        case BarType::Text: showPercent(); break;
        case BarType::PointBar: break;
        case BarType::ImageFiller:
            // An unset currentBar goes through need(), but an object without an Image is passed
            // over silently. The fill takes the fraction, so 40 is written as 0.4.
            if (auto* bar = need(currentBar, "currentBar"))
                if (auto* image = bar->getComponent<engine::Image>()) image->fillAmount = c;
            break;
        case BarType::Slider:
            if (auto* bar = need(currentBar, "currentBar"))
                if (auto* slider = bar->getComponent<engine::Slider>()) slider->setValue(c);
            break;
    }
}

void iBar::showPercent() {
    // The label takes the percentage itself, not the fraction: 40 reads "40 %".
    if (auto* text = need(barPercentageText, "barPercentageText")) text->text = percentText(currentValue);
}

// currentValue is not updated, so the next UpDateUI() in a scaling mode takes the bar back to the
// stored value.
void iBar::setValue(float mValue) { setBarScaleX(*this, currentBar, "currentBar", mValue / 100); }

void iBar::setPointBar(float mValue) { logPoints(*this, mValue); }

void iBar::reflect(engine::Reflect<iBar>& r) {
    // Writing currentValue or maxValue as a plain field skips the limit of 100 and the redraw; the
    // CurrentValue and MaxValue properties go through the setters and get both.
    r.field("Bars", &iBar::Bars)
        .field("currentBar", &iBar::currentBar)
        .field("maxBar", &iBar::maxBar)
        .field("barPercentageText", &iBar::barPercentageText)
        .field("BarSpeed", &iBar::BarSpeed)
        .field("currentValue", &iBar::currentValue)
        .field("maxValue", &iBar::maxValue)
        // The properties by name as well, so scenes and scenarios can write them as fields.
        .property<float>("CurrentValue", [](const iBar& b) { return b.CurrentValue(); },
                         [](iBar& b, float v) { b.CurrentValue(v); })
        .property<float>("MaxValue", [](const iBar& b) { return b.MaxValue(); }, [](iBar& b, float v) { b.MaxValue(v); })
        .op("CurrentValue", engine::Overload<float>{}(&iBar::CurrentValue))
        .op("MaxValue", engine::Overload<float>{}(&iBar::MaxValue))
        .op("UpDateUI", &iBar::UpDateUI)
        .op("setValue", &iBar::setValue)
        .op("setPointBar", &iBar::setPointBar);
}

}  // namespace game
