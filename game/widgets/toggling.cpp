/*
 * Provides the list stepping, bulk switching and image lookup that the toggling widgets build on,
 * without keeping any state of its own.
 */
#include "game/widgets/toggling.h"

#include "engine/core/object.h"

namespace game {

int nextInCycle(int index, std::size_t count) {
    int next = index + 1;
    // The sign is tested before the cast, as a negative next would turn into a huge unsigned
    // value.
    return next < 0 || static_cast<std::size_t>(next) >= count ? 0 : next;
}

void setAllActive(std::span<const engine::ObjectRef> objects, bool active) {
    for (const engine::ObjectRef& ref : objects)
        if (auto* o = ref.get()) o->setActive(active);
}

void setAllActiveBut(std::span<const engine::ObjectRef> objects, engine::Object* one, bool othersActive) {
    setAllActive(objects, othersActive);
    // This comes after the list because `one` may be in it and would otherwise be overwritten.
    if (one) one->setActive(!othersActive);
}

engine::Image* ownImage(engine::Behaviour& self) {
    auto* image = self.object().getComponent<engine::Image>();
    if (!image) self.reportMissing("Image");
    return image;
}

void showOnOwnImage(engine::Behaviour& self, std::span<const engine::Sprite> sprites, int index) {
    // The index is checked before the lookup, so a bad index does not report a missing image.
    if (index < 0 || static_cast<std::size_t>(index) >= sprites.size()) return;
    if (auto* image = ownImage(self)) image->sprite = sprites[index];
}

}  // namespace game
