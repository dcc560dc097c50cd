/*
 * Changes the texture both in the caller's Material value and, by the material's name, in the
 * engine.
 */
#include "game/selection/shared_texture.h"

#include "engine/render/material_textures.h"

namespace game {

void retextureShared(engine::Behaviour& caller, engine::Material& material, const char* field,
                     const std::string& texture) {
    // The engine call below goes by name, so without one neither place is changed.
    if (material.name.empty()) {
        caller.reportMissing(field);
        return;
    }
    material.texture = texture;
    engine::setMaterialTexture(caller.engine(), material.name, texture);
}

}  // namespace game
