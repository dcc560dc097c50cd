/*
 * Shows one detail value in the form detailType selects: tweened bars, bars with a percent label,
 * or a row of points switched on and off. SetValue() takes a number and chooses the form, while
 * Setvalue(), which differs only in the case of one letter, puts ready-made text in the label
 * whatever the type. For the point form, awake() must have collected the points before the first
 * value arrives.
 */
#include "game/widgets/i_detail.h"

#include "game/widgets/bar_drawing.h"
#include "game/widgets/segments.h"

namespace game {

namespace {
// Each number must equal the enumerator's position in DetailType, so a new type has to be added in
// both places.
constexpr engine::EnumName kDetailTypes[] = {
    {"SingleBar", 0}, {"DoubbleBar", 1}, {"SingleBarWithText", 2}, {"DoubbleBarWithText", 3},
    {"OnlyText", 4},  {"PointBar", 5},   {"PointBarWithText", 6},
};
}

std::span<const engine::EnumName> enumNames(iDetail::DetailType) { return kDetailTypes; }

void iDetail::awake() {
    // The direct children replace any list loaded from scene data. Other types keep the loaded
    // list.
    if (detailType == DetailType::PointBar) points = directChildren(object());
}

void iDetail::SetValue(float mValue) {
    float a = mValue / 100;
    switch (detailType) {
        case DetailType::SingleBar: tweenBar(*this, barOne, "barOne", a, animationSpeed); break;
        case DetailType::DoubbleBar:
            tweenBar(*this, barOne, "barOne", a, animationSpeed);
            // The second bar heads for the same fraction in twice the time, so it lags behind the
            // first.
            tweenBar(*this, barTwo, "barTwo", a, 2 * animationSpeed);
            break;
        case DetailType::SingleBarWithText:
            tweenBar(*this, barOne, "barOne", a, animationSpeed);
            showPercent(mValue);
            break;
        case DetailType::DoubbleBarWithText:
            tweenBar(*this, barOne, "barOne", a, animationSpeed);
            tweenBar(*this, barTwo, "barTwo", a, 2 * animationSpeed);
            showPercent(mValue);
            break;
        case DetailType::PointBar: setPointBar(mValue); break;
        // A number draws nothing in these two types; their label can still be filled through
        // Setvalue().
        case DetailType::OnlyText:
        case DetailType::PointBarWithText: break;
    }
}

void iDetail::showPercent(float value) {
    if (auto* text = need(textMesh, "textMesh")) text->text = percentText(value);
}

// The text is taken by value so that it can be moved into the label, and no percent sign is added.
void iDetail::Setvalue(std::string textValue) {
    if (auto* text = need(textMesh, "textMesh")) text->text = std::move(textValue);
}

void iDetail::setPointBar(float mValue) {
    int n = roundHalfEven(mValue);
    // All points are switched off first, so a lower value than before leaves no extra points on.
    setAllActive(points, false);
    // One point stands for a full ten: 75 lights 7 points, 9.6 rounds to 10 and lights one, and
    // 9.4 rounds to 9 and lights none. The check also keeps negative counts away from
    // activateFirst().
    if (n >= 10) activateFirst(points, n / 10);
}

void iDetail::reflect(engine::Reflect<iDetail>& r) {
    r.field("detailType", &iDetail::detailType)
        .field("barOne", &iDetail::barOne)
        .field("barTwo", &iDetail::barTwo)
        .field("textMesh", &iDetail::textMesh)
        .field("points", &iDetail::points)
        .field("animationSpeed", &iDetail::animationSpeed)
        .op("SetValue", &iDetail::SetValue)
        .op("Setvalue", &iDetail::Setvalue)
        .op("setPointBar", &iDetail::setPointBar);
}

}  // namespace game
