/*
 * Activates the whole set and then switches the given button off; a null Button leaves them all
 * active.
 */
#include "game/widgets/toggle_buttons.h"

#include "game/widgets/toggling.h"

namespace game {

void ToggleButtons::Toggle(engine::Object* Button) { setAllActiveBut(Buttons, Button, true); }

void ToggleButtons::reflect(engine::Reflect<ToggleButtons>& r) {
    r.field("Buttons", &ToggleButtons::Buttons).op("Toggle", &ToggleButtons::Toggle);
}

}  // namespace game
