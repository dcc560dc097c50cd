// Slider: a value between minValue and maxValue, set by code or by pressing and dragging
// along its rectangle. Each change calls onValueChanged with the new value and moves the
// fill (fillRect spans from the start to the value) and the handle (handleRect sits at it).
#pragma once
#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slide_direction.h"

namespace engine {

class Slider : public Selectable {
public:
    static constexpr const char* kTypeName = "Slider";

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SlideDirection direction = SlideDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event onValueChanged;   // (float value)

    float value() const { return value_; }
    void setValue(float value);          // clamped (and rounded with wholeNumbers)
    float normalizedValue() const;       // 0..1 between minValue and maxValue

    void pointerDown(const PointerData& p) override { follow(p); }
    bool handlesDrag() const override { return true; }
    void drag(const PointerData& p) override { follow(p); }

    void awake() override;
    static void reflect(Reflect<Slider>& r);

private:
    float clampValue(float value) const;
    void follow(const PointerData& p);
    void showValue();
    float value_ = 0;
};

}  // namespace engine
