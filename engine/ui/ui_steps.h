// The UI's scenario steps:
//   {"click": "HUD/Pause"}                       presses the button (or toggle) at the path now;
//                                                it must be active and interactable
//   {"pointer": "down"|"drag"|"up", "at": [x, y], "finger": 1}
//                                                queues a pointer event (the mouse unless a
//                                                finger is given) for the next input step
//   {"expect": {"position": "HUD/Panel", ...}}   a UI object's anchored position (x, y, 0)
#pragma once
#include <string>

#include "engine/core/reflect.h"

namespace engine {

class Engine;

std::string clickStep(const Json& step, Engine& engine, FieldContext& refs);
std::string pointerStep(const Json& step, Engine& engine, FieldContext& refs);
std::string expectPosition(const Json& expectation, Engine& engine, FieldContext& refs);

}  // namespace engine
