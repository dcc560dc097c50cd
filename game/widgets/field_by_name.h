// Writes a field of a component by its registered (dotted) name, for reaching components
// of other modules without linking them ("endedAnimation", "material.color").
#pragma once
#include <string_view>

#include "engine/core/component.h"

namespace game {

// False when the component has no such field or the value does not fit it.
bool writeFieldByName(engine::Component& component, std::string_view name, const engine::Json& value);

}  // namespace game
