// UiSystem: the UI's part in each frame. In the input step it lays out every canvas, routes
// the frame's pointer events, moves the keyboard focus and feeds typed text to the focused
// input field, and gives Escape to the topmost EscapeAction. The renderer calls layout() again before drawing, so it sees the rectangles
// as the frame left them.
#pragma once
#include "engine/core/engine.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_layout.h"

namespace engine {

class UiSystem : public System {
public:
    void input(Engine& engine) override;
    const UiLayout& layout(Engine& engine);            // a fresh layout pass
    const PointerRouter& router() const { return router_; }
    const KeyboardFocus& keyboardFocus() const { return focus_; }

private:
    void typeIntoFocused(Engine& engine);
    void routeEscape(Engine& engine);
    UiLayout layout_;
    PointerRouter router_;
    KeyboardFocus focus_;
    bool escapeTaken_ = false;   // an EscapeAction took the press: its release acts
};

}  // namespace engine
