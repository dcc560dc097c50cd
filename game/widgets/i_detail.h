// iDetail: one rating row of the vehicle details (acceleration, top speed, braking): bars
// scaled to the rating, a percent label, or lit segments (one per 10).
#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace game {

class iDetail : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "iDetail";
    enum class DetailType {
        SingleBar, DoubbleBar, SingleBarWithText, DoubbleBarWithText, OnlyText, PointBar, PointBarWithText
    };

    DetailType detailType = DetailType::SingleBar;
    engine::ObjectRef barOne;
    engine::ObjectRef barTwo;
    engine::ComponentRef<engine::Text> textMesh;
    std::vector<engine::ObjectRef> points;   // the segments of the point modes

    void awake() override;

    void SetValue(float mValue);
    void Setvalue(std::string textValue);   // the label shows textValue unchanged
    void setPointBar(float mValue);         // round(mValue) / 10 segments lit

    static void reflect(engine::Reflect<iDetail>& r);

private:
    void showPercent(float value);
    float animationSpeed = 1.5f;
};

std::span<const engine::EnumName> enumNames(iDetail::DetailType);

}  // namespace game
