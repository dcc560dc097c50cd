/*
 * Keeps the enabled canvases without duplicates and counts changes.
 */
#include "engine/ui/canvas_list.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace engine {

void CanvasList::add(Canvas& canvas) {
    // Removing first prevents a double entry and also drops dead references.
    remove(canvas);
    canvases_.emplace_back(&canvas);
    ++version_;
}

void CanvasList::remove(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c.alive() || c.get() == &canvas; });
    ++version_;
}

}  // namespace engine
