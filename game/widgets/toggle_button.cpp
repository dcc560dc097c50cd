/*
 * Steps through a list of sprites, with ToggleCount holding the index last chosen. With three
 * sprites, presses give 1, 2, 0. An empty list gives index 0, which showOnOwnImage refuses, so the
 * image keeps its sprite.
 */
#include "game/widgets/toggle_button.h"

#include "game/widgets/toggling.h"

namespace game {

void ToggleButton::ToggleImage() {
    ToggleCount = nextInCycle(ToggleCount, toggleImages.size());
    showOnOwnImage(*this, toggleImages, ToggleCount);
}

void ToggleButton::setArrayTrue(std::span<const engine::ObjectRef> objects) { setAllActive(objects, true); }
void ToggleButton::setArrayFalse(std::span<const engine::ObjectRef> objects) { setAllActive(objects, false); }

void ToggleButton::reflect(engine::Reflect<ToggleButton>& r) {
    r.field("toggleImages", &ToggleButton::toggleImages)
        .field("ToggleCount", &ToggleButton::ToggleCount)
        .op("ToggleImage", &ToggleButton::ToggleImage);
}

}  // namespace game
