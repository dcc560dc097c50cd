/*
 * Both operations go through show(), so the state text and the picture are always changed
 * together.
 */
#include "game/widgets/i_button.h"

#include "game/widgets/toggling.h"

namespace game {

void iButton::SetOnState() { show("On", OnImage); }
void iButton::SetOffState() { show("Off", OffImage); }

void iButton::show(const char* newState, const engine::Sprite& sprite) {
    // Set before the image is looked up, so the state changes even when ownImage() gives null.
    state = newState;
    if (auto* image = ownImage(*this)) image->sprite = sprite;
}

void iButton::reflect(engine::Reflect<iButton>& r) {
    r.field("OnImage", &iButton::OnImage)
        .field("OffImage", &iButton::OffImage)
        .field("state", &iButton::state)
        .op("SetOnState", &iButton::SetOnState)
        .op("SetOffState", &iButton::SetOffState);
}

}  // namespace game
