// The arrow rule of the paged panels: both arrows in the middle of the page list, no
// "previous" on the first page, no "next" on the last. The three tests run in order, each
// on its own, so on a single page "previous" ends up shown and "next" hidden.
#pragma once
#include "engine/core/object.h"

namespace game {

void setPageButtons(const engine::ObjectRef& next, const engine::ObjectRef& previous, int number, int min, int max);

}  // namespace game
