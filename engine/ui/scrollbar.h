// Scrollbar: a 0..1 value shown by a handle of `size` (a fraction of the bar) sliding along
// it. With numberOfSteps above 1 the value snaps to that many even steps (2: 0 or 1).
// Pressing or dragging puts the handle's middle under the pointer. Each change calls
// onValueChanged with the new value.
#pragma once
#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slide_direction.h"

namespace engine {

class Scrollbar : public Selectable {
public:
    static constexpr const char* kTypeName = "Scrollbar";

    float size = 0.2f;
    int numberOfSteps = 0;
    SlideDirection direction = SlideDirection::LeftToRight;
    Ref<RectTransform> handleRect;
    Event onValueChanged;   // (float value)

    float value() const { return value_; }
    void setValue(float value);   // clamped to 0..1 and snapped to the steps

    void pointerDown(const PointerData& p) override { follow(p); }
    bool handlesDrag() const override { return true; }
    void drag(const PointerData& p) override { follow(p); }

    void awake() override;
    static void reflect(Reflect<Scrollbar>& r);

private:
    float snap(float value) const;
    void follow(const PointerData& p);
    void showValue();
    float value_ = 0;
};

}  // namespace engine
