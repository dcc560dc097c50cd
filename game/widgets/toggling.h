// What the toggling widgets share: stepping round a list, switching a list of objects on or
// off, and the image on a widget's own object.
#pragma once
#include <cstddef>
#include <span>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace game {

// The index after `index` in a list of `count`, back to 0 after the last (0 for an empty list).
int nextInCycle(int index, std::size_t count);

// Activates or deactivates every object of the list that is still there.
void setAllActive(std::span<const engine::ObjectRef> objects, bool active);
// Sets every object of the list to othersActive, then `one` to the opposite.
void setAllActiveBut(std::span<const engine::ObjectRef> objects, engine::Object* one, bool othersActive);

// The image on the behaviour's own object; null, logged once, when there is none.
engine::Image* ownImage(engine::Behaviour& self);

// Shows sprites[index] on the behaviour's own image; an index outside the list shows nothing.
void showOnOwnImage(engine::Behaviour& self, std::span<const engine::Sprite> sprites, int index);

}  // namespace game
