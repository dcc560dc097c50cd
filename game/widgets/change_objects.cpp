/*
 * Moves a stored index through Objects, then deactivates the rest of the set around the object at
 * that index.
 */
#include "game/widgets/change_objects.h"

#include "game/widgets/toggling.h"

namespace game {

void ChangeObjects::ChangeObject() {
    selectedObject = nextInCycle(selectedObject, Objects.size());
    // An empty list has no element to look up below, so it must return here.
    if (Objects.empty()) return;
    setAllActiveBut(Objects, Objects[selectedObject].get(), false);
}

void ChangeObjects::reflect(engine::Reflect<ChangeObjects>& r) {
    r.field("Objects", &ChangeObjects::Objects)
        .field("selectedObject", &ChangeObjects::selectedObject)
        .op("ChangeObject", &ChangeObjects::ChangeObject);
}

}  // namespace game
