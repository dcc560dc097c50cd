// The renderer's scenario step:
//   {"screenshot": "shots/garage.png"}   renders the scene as it stands, offscreen at the
//                                        scenario's screen size, and writes it as a PNG (the
//                                        path is taken from the current folder; missing
//                                        folders are made)
// It lets a scenario walk the menus and keep a picture of each page on the way.
#pragma once
#include <string>

#include "engine/core/reflect.h"

namespace engine {

class Engine;

std::string screenshotStep(const Json& step, Engine& engine, FieldContext& refs);

}  // namespace engine
