/*
 * Holds a line of UTF-8 text and the state of its edit. Typing and backspace build a new string
 * and pass it to setText, which stores it, refreshes the label and placeholder, then raises the
 * change event. Focus is recorded twice, as a flag here and as a reference in the engine-wide
 * InputFocus, and the two must change together.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/core/engine.h"

namespace engine {

namespace {
constexpr double kBlinkPeriod = 1.0;   // seconds; the caret shows for the first half

// UTF-8 bytes after a character's first have the form 10xxxxxx: in é (C3 A9), A9 masks to 80 and
// C3 to C0.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += continuation(c) ? 0 : 1;
    return count;
}

void InputField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    show();
    onValueChanged.invoke(Arg(text_));
}

void InputField::activateInputField() {
    if (focused_ || !isInteractable()) return;
    InputFocus& focus = engine().global<InputFocus>();
    // The other field's onEndEdit runs before this one is registered as focused.
    if (InputField* other = focus.field.get(); other && other != this) other->deactivateInputField();
    focus.field.reset(this);
    focused_ = true;
    focusTime_ = engine().time().unscaledTime;
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that calls back here returns at the check above and
    // onEndEdit does not fire twice.
    focused_ = false;
    InputFocus& focus = engine().global<InputFocus>();
    if (focus.field.get() == this) focus.field.reset();
    onEndEdit.invoke(Arg(text_));
}

bool InputField::caretVisible() const {
    if (!focused_) return false;
    double since = engine().time().unscaledTime - focusTime_;
    // Counted from the moment of focus, so the caret shows at once: 1.3 s leaves 0.3 (shown), 1.7
    // s leaves 0.7 (hidden).
    return std::fmod(since, kBlinkPeriod) < kBlinkPeriod / 2;
}

void InputField::type(std::string_view utf8) {
    std::string next = text_;
    std::size_t length = utf8Length(next);
    // Character by character, so a limit never splits one.
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t end = i + 1;
        while (end < utf8.size() && continuation(utf8[end])) ++end;
        // The text already there counts too: with a limit of 5, typing "xyz" after "abcd" adds
        // only the x.
        if (characterLimit > 0 && length >= static_cast<std::size_t>(characterLimit)) break;
        next.append(utf8.substr(i, end - i));
        ++length;
        i = end;
    }
    setText(std::move(next));
}

void InputField::backspace() {
    if (text_.empty()) return;
    std::string next = text_;
    // Backs up to the first byte of the last character: in "aé" (61 C3 A9) cut goes from 2 to 1.
    std::size_t cut = next.size() - 1;
    while (cut > 0 && continuation(next[cut])) --cut;
    next.erase(cut);
    setText(std::move(next));
}

void InputField::show() {
    if (Text* label = textComponent.get()) label->text = text_;
    if (Graphic* hint = placeholder.get()) hint->setEnabled(text_.empty());
}

// Shows the initial text without raising onValueChanged.
void InputField::awake() { show(); }

void InputField::reflect(Reflect<InputField>& r) {
    r.base<Selectable>()
        .field("text", &InputField::text_)
        .field("characterLimit", &InputField::characterLimit)
        .field("textComponent", &InputField::textComponent)
        .field("placeholder", &InputField::placeholder)
        .field("onValueChanged", &InputField::onValueChanged)
        .field("onEndEdit", &InputField::onEndEdit)
        .op("setText", &InputField::setText)
        .op("ActivateInputField", &InputField::activateInputField)
        .op("DeactivateInputField", &InputField::deactivateInputField);
}

}  // namespace engine
