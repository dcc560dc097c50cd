/*
 * Makes the Animation component known to the registry and gives an engine one AnimSystem, however
 * often it is installed.
 */
#include "engine/anim/anim_module.h"

#include "engine/anim/anim_system.h"
#include "engine/anim/animation.h"

namespace engine {

void registerAnimTypes() { registry().add<Animation>(); }

void installAnim(Engine& engine) {
    if (!engine.system<AnimSystem>()) engine.addSystem(std::make_unique<AnimSystem>());
}

}  // namespace engine
