// Registers the component types of this subsystem with the reflection registry.
#pragma once

namespace game {
void registerSelectionTypes();
}
