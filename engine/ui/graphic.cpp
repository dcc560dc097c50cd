/*
 * Binds the colour and raycast flag to their reflected names.
 */
#include "engine/ui/graphic.h"

namespace engine {

void Graphic::reflect(Reflect<Graphic>& r) {
    r.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
