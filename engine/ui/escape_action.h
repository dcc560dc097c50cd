// EscapeAction: what the Escape key (a phone's back button) does while its object is the
// topmost one on screen that has one, e.g. an open dialogue closing itself. The key's press
// and release are then not seen by the game, so the page under the dialogue does not also
// go back. With none on screen, Escape is the game's as before.
#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/reflect.h"

namespace engine {

class EscapeAction : public Behaviour {
public:
    static constexpr const char* kTypeName = "EscapeAction";

    Event onEscape;

    static void reflect(Reflect<EscapeAction>& r) { r.field("onEscape", &EscapeAction::onEscape); }
};

}  // namespace engine
