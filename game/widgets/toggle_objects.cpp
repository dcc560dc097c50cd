/*
 * Sets one object against the rest of a set, the two operations differing only in the state given
 * to the others. With a null mObject, ToggleOn switches the whole set off and ToggleOff switches
 * it on.
 */
#include "game/widgets/toggle_objects.h"

#include "game/widgets/toggling.h"

namespace game {

void ToggleObjects::ToggleOn(engine::Object* mObject) { setAllActiveBut(Objects, mObject, false); }
void ToggleObjects::ToggleOff(engine::Object* mObject) { setAllActiveBut(Objects, mObject, true); }

void ToggleObjects::reflect(engine::Reflect<ToggleObjects>& r) {
    r.field("Objects", &ToggleObjects::Objects)
        .op("ToggleOn", &ToggleObjects::ToggleOn)
        .op("ToggleOff", &ToggleObjects::ToggleOff);
}

}  // namespace game
