/*
 * Finds the main Skybox through the caller's engine and gives it the material; the caller's path
 * identifies the log line.
 */
#include "game/selection/scene_sky.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/skybox.h"

namespace game {

void setSceneSky(engine::Behaviour& caller, const engine::Material& sky) {
    if (auto* skybox = engine::Skybox::main(caller.engine())) skybox->material = sky;
    else caller.engine().log().write("No Skybox in the scene for the sky of '" + caller.object().path() + "'");
}

}  // namespace game
