// The audio module's scenario expectation:
//   {"expect": {"playing": "Level/Complete Sound", "equals": true}}
// checks isPlaying() of the first AudioSource on the object at the path ("equals" may be
// left out: true).
#pragma once
#include <string>

#include "engine/core/reflect.h"

namespace engine {

class Engine;

std::string expectPlaying(const Json& expect, Engine& engine, FieldContext& refs);

}  // namespace engine
