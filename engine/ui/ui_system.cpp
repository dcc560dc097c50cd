#include "engine/ui/ui_system.h"

#include "engine/ui/input_field.h"

namespace engine {

void UiSystem::input(Engine& engine) {
    layout_.run(engine);
    router_.route(engine, layout_, engine.input().pointerEvents());
    focus_.update(engine, layout_);
    typeIntoFocused(engine);
}

const UiLayout& UiSystem::layout(Engine& engine) {
    layout_.run(engine);
    return layout_;
}

void UiSystem::typeIntoFocused(Engine& engine) {
    InputField* field = engine.global<InputFocus>().field.get();
    if (!field) return;
    Input& in = engine.input();
    if (!in.textInput().empty()) field->type(in.textInput());
    if (in.getKeyDown(KeyCode::Backspace)) field->backspace();
    if (in.getKeyDown(KeyCode::Return)) field->deactivateInputField();
}

}  // namespace engine
