// InputField: a line of text the player types. A press focuses it (one field at a time);
// while focused, typed text is appended (up to characterLimit characters when above 0),
// backspace deletes the last character, and return, a press elsewhere or deactivation ends
// the edit. Each change of text calls onValueChanged, the end of an edit onEndEdit, both
// with the text. textComponent shows the text; placeholder shows only while it is empty.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

class InputField : public Selectable {
public:
    static constexpr const char* kTypeName = "InputField";

    int characterLimit = 0;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    Event onValueChanged;   // (string text)
    Event onEndEdit;        // (string text)

    const std::string& text() const { return text_; }
    void setText(std::string text);

    bool isFocused() const { return focused_; }
    void activateInputField();
    void deactivateInputField();   // ends the edit when focused
    bool caretVisible() const;     // focused and in the visible half of the blink

    // Typing, while focused (the UI system feeds it the frame's keys and text).
    void type(std::string_view utf8);
    void backspace();

    void pointerClick(const PointerData&) override { activateInputField(); }
    void awake() override;
    void onDisable() override { deactivateInputField(); }
    static void reflect(Reflect<InputField>& r);

private:
    void show();
    std::string text_;
    bool focused_ = false;
    double focusTime_ = 0;
};

// The focused input field of an engine (engine.global<InputFocus>()).
struct InputFocus {
    Ref<InputField> field;
};

std::size_t utf8Length(std::string_view text);   // characters, not bytes

}  // namespace engine
