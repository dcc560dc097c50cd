// Segment lists of the point bars: direct children in child order, switched on and off.
#pragma once
#include <vector>

#include "engine/core/object.h"

namespace game {

std::vector<engine::ObjectRef> directChildren(const engine::Object& parent);
void setAllActive(const std::vector<engine::ObjectRef>& segments, bool active);
// The first `count` segments on (never past the end of the list).
void activateFirst(const std::vector<engine::ObjectRef>& segments, int count);

}  // namespace game
