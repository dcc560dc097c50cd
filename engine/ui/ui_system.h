// UiSystem: the UI's part in each frame. In the input step it lays out every canvas, routes
// the frame's pointer events, moves the keyboard focus and feeds typed text to the focused
// input field, and gives Escape to the topmost EscapeAction. The renderer calls layout() again before drawing, so it sees the rectangles
// as the frame left them. Every button press passes the press gate when one is set (a
// replay keeps the level's buttons to itself); presses asked for with pressNextFrame are
// made at the start of the next input step, where a player's tap would arrive. While the
// engine is suspended only the pointers are routed: they reach what covers the screen (an
// ad); the keys reach no control and queued presses wait.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_layout.h"

namespace engine {

class Button;

class UiSystem : public System {
public:
    // False refuses the press: the button does nothing.
    using PressGate = std::function<bool(Button&)>;

    void input(Engine& engine) override;
    bool runsWhileSuspended() const override { return true; }
    void setPressGate(PressGate gate) { gate_ = std::move(gate); }   // empty: every press goes
    bool admits(Button& button) const { return !gate_ || gate_(button); }
    void pressNextFrame(Button& button);
    const UiLayout& layout(Engine& engine);            // a fresh layout pass
    const PointerRouter& router() const { return router_; }
    const KeyboardFocus& keyboardFocus() const { return focus_; }

private:
    void typeIntoFocused(Engine& engine);
    void routeEscape(Engine& engine);
    void pressQueued();
    UiLayout layout_;
    PressGate gate_;
    std::vector<Ref<Button>> queuedPresses_;
    PointerRouter router_;
    KeyboardFocus focus_;
    // Who the last Escape press went to: its release goes there too.
    enum class EscapePress { None, Action, Game };
    EscapePress escapePress_ = EscapePress::None;
};

}  // namespace engine
