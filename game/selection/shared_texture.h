// Gives a named material (and so every renderer drawing with it) a new main texture.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace game {

// An inline material without a name is reported as the caller's unset `field`.
void retextureShared(engine::Behaviour& caller, engine::Material& material, const char* field,
                     const std::string& texture);

}  // namespace game
