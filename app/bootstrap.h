// Bootstrap: puts a ready engine together (every type registered, the engine systems
// installed, prefs opened in the save folder, the scene list read, the first scene open).
#pragma once
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/launch.h"

namespace curbside {

void registerAllTypes();   // engine modules and the game; idempotent

// Null with `error` set when the engine cannot start (no scene list, a bad startup scene).
// `beforeOpen` runs once prefs are open, before the first scene is created.
std::unique_ptr<engine::Engine> launchEngine(const engine::Launch& launch, std::string& error,
                                             const std::function<void(engine::Engine&)>& beforeOpen = {});

}  // namespace curbside
