// SlidingNumber: glides its label's number to a target in scaled time, then removes itself.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace game {

class SlidingNumber : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SlidingNumber";

    engine::ComponentRef<engine::Text> numberText;   // the label on its own object
    float animationTime = 1.5f;                      // a rate: a glide lasts 1 / animationTime s

    void awake() override;
    void update() override;

    void SetNumber(float value);
    void AddToNumber(float value);

    static void reflect(engine::Reflect<SlidingNumber>& r);

private:
    float desiredNumber = 0;
    float initialNumber = 0;
    float currentNumber = 0;
};

}  // namespace game
