/*
 * Adds a TweenSystem running on the engine's time, unless one exists.
 */
#include "engine/tween/tween_module.h"

#include <memory>

#include "engine/tween/tween_system.h"

namespace engine {

void installTween(Engine& engine) {
    if (!engine.system<TweenSystem>()) engine.addSystem(std::make_unique<TweenSystem>(engine.time()));
}

}  // namespace engine
