/*
 * Turns a percentage into a fraction and, depending on barType, starts scale tweens, writes the
 * percent label or does both. The drawing itself is done by the helpers in bar_drawing, which get
 * this component as the owner so that an unset reference is reported under its field name.
 * setValue() and setPointBar() do not look at barType and act the same in every mode.
 */
#include "game/widgets/bar.h"

#include "game/widgets/bar_drawing.h"

namespace game {

namespace {
// The numbers must follow the order of the BarType enumerators: PointBar is the sixth, so it is 5.
constexpr engine::EnumName kBarTypes[] = {
    {"Single", 0}, {"Doubble", 1}, {"SingleWithText", 2}, {"DoubbleWithText", 3}, {"Text", 4}, {"PointBar", 5},
};
}

std::span<const engine::EnumName> enumNames(Bar::BarType) { return kBarTypes; }

void Bar::SetBarValue(float mValue) {
    // 75 becomes 0.75. Nothing is clamped, so 120 stretches the bar to 1.2.
    float a = mValue / 100;
    switch (barType) {
        case BarType::Single: tweenBar(*this, Bar1, "Bar1", a, BarSpeed); break;
        case BarType::Doubble:
            tweenBar(*this, Bar1, "Bar1", a, BarSpeed);
            // Same target but twice the time, so Bar2 trails Bar1: with BarSpeed at 1.5 it takes 3
            // seconds.
            tweenBar(*this, Bar2, "Bar2", a, 2 * BarSpeed);
            break;
        case BarType::SingleWithText:
            tweenBar(*this, Bar1, "Bar1", a, BarSpeed);
            showPercent(mValue);
            break;
        case BarType::DoubbleWithText:
            tweenBar(*this, Bar1, "Bar1", a, BarSpeed);
            // Unlike in Doubble, both bars take the same time here.
            tweenBar(*this, Bar2, "Bar2", a, BarSpeed);
            showPercent(mValue);
            break;
        case BarType::Text: showPercent(mValue); break;
        case BarType::PointBar: break;
    }
}

void Bar::showPercent(float value) {
    if (auto* text = need(BarValue, "BarValue")) text->text = percentText(value);
}

void Bar::setValue(float mValue) { setBarScaleX(*this, Bar1, "Bar1", mValue / 100); }

void Bar::setPointBar(float mValue) { logPoints(*this, mValue); }

void Bar::reflect(engine::Reflect<Bar>& r) {
    r.field("barType", &Bar::barType)
        .field("Bar1", &Bar::Bar1)
        .field("Bar2", &Bar::Bar2)
        .field("BarValue", &Bar::BarValue)
        .field("points", &Bar::points)
        .field("BarSpeed", &Bar::BarSpeed)
        .op("SetBarValue", &Bar::SetBarValue)
        .op("setValue", &Bar::setValue)
        .op("setPointBar", &Bar::setPointBar);
}

}  // namespace game
