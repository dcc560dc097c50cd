/*
 * Decides whether a control takes input by walking from its own object up to the root; one live
 * CanvasGroup with interactable false is enough to refuse.
 */
#include "engine/ui/selectable.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Selectable::isInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const Object* o = &object(); o; o = o->parent())
        if (auto* group = o->getComponent<CanvasGroup>(); group && group->isActiveAndEnabled() && !group->interactable)
            return false;
    return true;
}

void Selectable::reflect(Reflect<Selectable>& r) { r.field("interactable", &Selectable::interactable); }

}  // namespace engine
