/*
 * Types a message into a label through a coroutine. ShowText stops any typing in progress, empties
 * the label and stores the message; TypeText then appends one UTF-8 character per step, reading
 * the message from the member, which outlives the ShowText call.
 */
#include "game/widgets/text_type_effect.h"

namespace game {

namespace {
// Bytes of the UTF-8 character that starts with `lead`, so a label never holds half of one.
std::size_t characterLength(unsigned char lead) {
    // Tested from the highest range down: 0xC3 means two bytes and 0xE2 three, while ASCII falls
    // through to one.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}
}  // namespace

void TextTypeEffect::awake() { textObj = object().getComponent<engine::Text>(); }

void TextTypeEffect::ShowText(std::string textString) {
    // The old routine must stop before message changes, or it would go on typing from the new text
    // at its old position.
    stopAllRoutines();
    auto* label = need(textObj, "textObj");
    if (!label) return;
    label->text.clear();
    message = std::move(textString);
    startRoutine(TypeText());
}

engine::Routine TextTypeEffect::TypeText() {
    for (std::size_t at = 0; at < message.size();) {
        std::size_t length = characterLength(static_cast<unsigned char>(message[at]));
        // The label is fetched anew at each step because it may have gone during a wait.
        if (auto* label = textObj.get()) label->text += message.substr(at, length);
        at += length;
        co_await engine::nextFrame();
        co_await engine::waitSeconds(wait);
    }
}

void TextTypeEffect::reflect(engine::Reflect<TextTypeEffect>& r) {
    r.field("wait", &TextTypeEffect::wait)
        .field("textObj", &TextTypeEffect::textObj)
        .field("message", &TextTypeEffect::message)
        .op("ShowText", &TextTypeEffect::ShowText);
}

}  // namespace game
