/*
 * Binds a canvas group's fade, interaction and raycast settings to their reflected names.
 */
#include "engine/ui/canvas_group.h"

namespace engine {

void CanvasGroup::reflect(Reflect<CanvasGroup>& r) {
    r.field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace engine
