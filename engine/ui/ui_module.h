// The UI module: registers its component types and scenario steps, and adds its system.
#pragma once

namespace engine {

class Engine;

void registerUiTypes();           // component types, the scene files' "rect", the "click" and
                                  // "pointer" scenario steps
void installUi(Engine& engine);   // the UiSystem (layout, pointer routing, typing)

}  // namespace engine
