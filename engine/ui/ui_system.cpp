/*
 * Runs the UI's share of the input step: queued presses, layout, pointer routing, focus, Escape,
 * then typing. The order matters, since routing and the Escape search read the layout just
 * computed, and typing goes to the field that has the focus after its update. While the engine is
 * suspended, only layout and pointer routing run.
 */
#include "engine/ui/ui_system.h"

#include "engine/ui/button.h"
#include "engine/ui/escape_action.h"
#include "engine/ui/input_field.h"

namespace engine {

void UiSystem::pressNextFrame(Button& button) { queuedPresses_.emplace_back(&button); }

void UiSystem::pressQueued() {
    // The queue is emptied before any press runs, so a press that queues another adds it to the
    // next batch and does not grow the vector under this loop.
    auto presses = std::move(queuedPresses_);
    queuedPresses_.clear();
    for (auto& ref : presses)
        if (Button* button = ref.get()) button->press();
}

void UiSystem::input(Engine& engine) {
    if (!engine.suspended()) pressQueued();
    layout_.run(engine);
    router_.route(engine, layout_, engine.input().pointerEvents());
    // Asked again because the answer may have changed while pointer events were handled.
    if (engine.suspended()) return;
    focus_.update(engine, layout_);
    routeEscape(engine);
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

namespace engine {

namespace {
EscapeAction* topmostEscapeAction(const UiLayout& layout) {
    const auto& elements = layout.elements();
    // Backwards through the draw order, so the action drawn last, on top, wins.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (auto* action = it->object->getComponent<EscapeAction>(); action && action->isActiveAndEnabled()) return action;
    return nullptr;
}
}  // namespace

// A press and its release may fall in one frame, and a release may come without the press
// (held before the window had focus): that release goes where its press would have gone.
void UiSystem::routeEscape(Engine& engine) {
    Input& in = engine.input();
    const bool released = in.getKeyUp(KeyCode::Escape);
    // Who gets the key is settled at the press and kept until the release: an action that appears
    // while the game holds the key does not catch its release.
    if (in.getKeyDown(KeyCode::Escape) || (released && escapePress_ == EscapePress::None))
        escapePress_ = topmostEscapeAction(layout_) ? EscapePress::Action : EscapePress::Game;
    const bool taken = escapePress_ == EscapePress::Action;
    if (released) escapePress_ = EscapePress::None;
    if (!taken) return;
    // Consumed on each frame the action has the key, not just at the release.
    in.consumeKey(KeyCode::Escape);
    if (!released) return;
    // Looked up anew, so the action on top at the release is the one invoked, and none if it has
    // gone since the press.
    if (EscapeAction* action = topmostEscapeAction(layout_)) action->onEscape.invoke();
}

}  // namespace engine
