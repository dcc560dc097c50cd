// The scene's sky: the material the scene's Skybox paints behind everything.
#pragma once
#include "engine/core/component.h"
#include "engine/render/material.h"

namespace game {

// A scene without a sky says so in the log and stays as it is.
void setSceneSky(engine::Behaviour& caller, const engine::Material& sky);

}  // namespace game
