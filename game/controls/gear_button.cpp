#include "game/controls/gear_button.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"

namespace game {

// Two calls falling due in one frame: the bar goes to reverse and straight back, so the
// package has settled on drive, 0, when the player first sees the button.
void GearButton::start() {
    invoke("changeGear", 0.3f);
    invoke("changeGear", 0.3f);
    if (auto* button = object().getComponent<engine::Button>()) {
        engine::Ref<GearButton> self(this);
        button->onClick.addListener([self] {
            if (auto* gear = self.get()) gear->changeGear();
        });
    }
}

void GearButton::changeGear() {
    auto* image = object().getComponent<engine::Image>();
    auto* bar = need(gearScrollBar, "gearScrollBar");
    if (image) image->sprite = state ? reverseImage : driveImage;
    if (bar) bar->setValue(state ? 1.0f : 0.0f);
    state = !state;
}

void GearButton::reflect(engine::Reflect<GearButton>& r) {
    r.field("driveImage", &GearButton::driveImage)
        .field("reverseImage", &GearButton::reverseImage)
        .field("gearScrollBar", &GearButton::gearScrollBar)
        .field("state", &GearButton::state)
        .op("changeGear", &GearButton::changeGear);
}

}  // namespace game
