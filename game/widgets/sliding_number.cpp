/*
 * Moves a displayed number towards a target over several frames. SetNumber and AddToNumber only
 * set the two ends of the glide; update hands them to glideArrived with the scaled frame time,
 * then writes currentNumber to the label or, on arrival, removes the component.
 */
#include "game/widgets/sliding_number.h"

#include "engine/core/engine.h"
#include "game/widgets/glide.h"
#include "game/widgets/number_text.h"

namespace game {

void SlidingNumber::awake() { numberText = object().getComponent<engine::Text>(); }

void SlidingNumber::SetNumber(float value) {
    desiredNumber = value;
    initialNumber = currentNumber;
}

void SlidingNumber::AddToNumber(float value) {
    // The glide restarts from the present number, but value is added to the old target, so no
    // earlier addition is lost: at 40 on the way to 100, adding 50 glides from 40 to 150.
    initialNumber = currentNumber;
    desiredNumber += value;
}

void SlidingNumber::update() {
    if (removed()) return;
    if (glideArrived(currentNumber, initialNumber, desiredNumber, animationTime, engine().time().deltaTime)) {
        // Nothing of the component is touched after its removal, hence the immediate return.
        object().removeComponent(*this);
        return;
    }
    if (auto* label = need(numberText, "numberText")) label->text = wholeNumberText(currentNumber);
}

void SlidingNumber::reflect(engine::Reflect<SlidingNumber>& r) {
    r.field("numberText", &SlidingNumber::numberText)
        .field("animationTime", &SlidingNumber::animationTime)
        .field("desiredNumber", &SlidingNumber::desiredNumber)
        .field("initialNumber", &SlidingNumber::initialNumber)
        .field("currentNumber", &SlidingNumber::currentNumber)
        .op("SetNumber", &SlidingNumber::SetNumber)
        .op("AddToNumber", &SlidingNumber::AddToNumber);
}

}  // namespace game
