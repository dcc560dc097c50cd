/*
 * Keeps the list of toggles taking part and switches the others off when one goes on.
 */
#include "engine/ui/toggle_group.h"

#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::join(Toggle& toggle) {
    // Leaving first keeps a toggle from being listed twice; it also drops entries whose toggle is
    // gone.
    leave(toggle);
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::leave(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::turnedOn(Toggle& toggle) {
    auto members = toggles_;   // turning one off may run code that changes the group
    for (const Ref<Toggle>& t : members)
        if (t && t.get() != &toggle) t->setIsOn(false);
}

void ToggleGroup::start() {
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->isOn()) {
            turnedOn(*t);
            // The loop must end here, as turnedOn may have changed toggles_.
            return;
        }
}

void ToggleGroup::reflect(Reflect<ToggleGroup>& r) { r.field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

}  // namespace engine
