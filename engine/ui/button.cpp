/*
 * Runs a button's click event, provided that the button is interactable and the UI system admits
 * it.
 */
#include "engine/ui/button.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_system.h"

namespace engine {

bool Button::press() {
    if (!isInteractable()) return false;
    // Without a UiSystem there is no gate and the press goes through.
    if (auto* ui = engine().system<UiSystem>(); ui && !ui->admits(*this)) return false;
    onClick.invoke();
    return true;
}

void Button::reflect(Reflect<Button>& r) { r.base<Selectable>().field("onClick", &Button::onClick); }

}  // namespace engine
