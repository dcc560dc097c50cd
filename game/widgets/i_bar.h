// iBar: the general bar. Draws currentValue (and, in the two-bar modes, maxValue) as
// percentages in the mode Bars picks: scaled bars, a percent label, an image fill or a
// slider.
#pragma once
#include <span>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace game {

class iBar : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "iBar";
    enum class BarType { Single, Doubble, SingleWithText, DoubbleWithText, Text, PointBar, ImageFiller, Slider };

    BarType Bars = BarType::Single;
    engine::ObjectRef currentBar;   // ImageFiller: carries an Image; Slider: a Slider
    engine::ObjectRef maxBar;       // the second bar of the two-bar modes
    engine::ComponentRef<engine::Text> barPercentageText;
    float BarSpeed = 1;             // seconds of the scale animation
    float currentValue = 0;
    float maxValue = 0;

    // Writing stores and redraws only a value of at most 100; a larger one is ignored.
    float CurrentValue() const { return currentValue; }
    void CurrentValue(float value);
    float MaxValue() const { return maxValue; }
    void MaxValue(float value);

    void UpDateUI();
    void setValue(float mValue);      // currentBar's x-scale to mValue / 100 at once
    void setPointBar(float mValue);   // only the debug line

    static void reflect(engine::Reflect<iBar>& r);

private:
    void showPercent();
};

std::span<const engine::EnumName> enumNames(iBar::BarType);

}  // namespace game
