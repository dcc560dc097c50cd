#include "engine/ui/button.h"

namespace engine {

bool Button::press() {
    if (!isInteractable()) return false;
    onClick.invoke();
    return true;
}

void Button::reflect(Reflect<Button>& r) { r.base<Selectable>().field("onClick", &Button::onClick); }

}  // namespace engine
