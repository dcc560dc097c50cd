// Bar: the older value bar. Both bars go to the same fraction; BarValue shows the percent.
#pragma once
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace game {

class Bar : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Bar";
    enum class BarType { Single, Doubble, SingleWithText, DoubbleWithText, Text, PointBar };

    BarType barType = BarType::Single;
    engine::ObjectRef Bar1;
    engine::ObjectRef Bar2;
    engine::ComponentRef<engine::Text> BarValue;
    std::vector<engine::ObjectRef> points;   // set in the scene data; not read

    void SetBarValue(float mValue);
    void setValue(float mValue);      // Bar1's x-scale to mValue / 100 at once
    void setPointBar(float mValue);   // only the debug line

    static void reflect(engine::Reflect<Bar>& r);

private:
    void showPercent(float value);
    float BarSpeed = 1.5f;
};

std::span<const engine::EnumName> enumNames(Bar::BarType);

}  // namespace game
