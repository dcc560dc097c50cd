/*
 * Counts a label up or down to a target, one glideArrived step per update. ShowNumberCount starts
 * from currentNumber, whereas ShowAddNumberCount starts from what the label shows.
 * numberCountEffect then writes each rounded step to the label until the glide arrives and the
 * component is removed.
 */
#include "game/widgets/text_count_effect.h"

#include "engine/core/engine.h"
#include "game/widgets/glide.h"
#include "game/widgets/number_text.h"

namespace game {

void TextCountEffect::awake() { textObj = object().getComponent<engine::Text>(); }

void TextCountEffect::ShowNumberCount(float value) {
    desiredNumber = value;
    initialNumber = currentNumber;
}

void TextCountEffect::ShowAddNumberCount(float value) {
    auto* label = need(textObj, "textObj");
    // A missing label counts as 0, so shown is empty only when a label exists and its text did not
    // parse. That is why the log line below can use label without a check.
    std::optional<float> shown = label ? parseShownNumber(label->text) : std::optional<float>(0.0f);
    if (!shown) {
        engine().log().write("TextCountEffect on '" + object().path() + "': '" + label->text +
                             "' is not a number; counting from 0");
        shown = 0.0f;
    }
    // currentNumber is set as well, so the glide leaves from the shown figure and not from an
    // earlier count: "1,250" with value 100 runs from 1250 to 1350.
    initialNumber = currentNumber = *shown;
    desiredNumber = *shown + value;
}

void TextCountEffect::numberCountEffect() {
    if (removed()) return;
    if (glideArrived(currentNumber, initialNumber, desiredNumber, animationTime, engine().time().deltaTime)) {
        object().removeComponent(*this);
        return;
    }
    if (auto* label = need(textObj, "textObj")) label->text = wholeNumberText(currentNumber);
}

void TextCountEffect::reflect(engine::Reflect<TextCountEffect>& r) {
    r.field("textObj", &TextCountEffect::textObj)
        .field("desiredNumber", &TextCountEffect::desiredNumber)
        .field("initialNumber", &TextCountEffect::initialNumber)
        .field("currentNumber", &TextCountEffect::currentNumber)
        .field("animationTime", &TextCountEffect::animationTime)
        .op("ShowNumberCount", &TextCountEffect::ShowNumberCount)
        .op("ShowAddNumberCount", &TextCountEffect::ShowAddNumberCount)
        .op("numberCountEffect", &TextCountEffect::numberCountEffect);
}

}  // namespace game
