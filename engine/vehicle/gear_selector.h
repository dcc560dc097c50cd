// GearSelector: the gear scrollbar of the vehicle package. Each change of its value
// shifts the controlled cars into the rounded value's gear direction (0 drive, 1
// reverse). A Scrollbar beside it on the same object, when there is one, drives the value.
#pragma once
#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

class GearSelector : public Behaviour {
public:
    static constexpr const char* kTypeName = "GearSelector";
    float value = 0;        // 0..1
    Event onValueChanged;   // called with the new value after each change

    void setValue(float v);
    int gear() const;       // the rounded value: 0 drive, 1 reverse

    void update() override;   // takes up a value written directly or by a Scrollbar

    static void reflect(Reflect<GearSelector>& r);

private:
    void changed();
    float applied_ = 0;
    std::optional<float> lastBar_;
};

}  // namespace engine
