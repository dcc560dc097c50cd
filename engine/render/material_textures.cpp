/*
 * Gives a new texture to each renderer whose material has a given name, in the open scene and
 * among the persistent objects. The library's own material is not changed, so copies taken from it
 * later carry the old texture.
 */
#include "engine/render/material_textures.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

namespace {
int retexture(const Scene& scene, std::string_view materialName, const std::string& texture) {
    int changed = 0;
    for (MeshRenderer* renderer : scene.findObjectsOfType<MeshRenderer>(true))
        if (renderer->material.name == materialName) {
            renderer->material.texture = texture;
            ++changed;
        }
    return changed;
}
}  // namespace

int setMaterialTexture(Engine& engine, std::string_view materialName, const std::string& texture) {
    // Unnamed inline materials all have an empty name and would all match.
    if (materialName.empty()) return 0;
    return retexture(engine.scene(), materialName, texture) + retexture(engine.persistent(), materialName, texture);
}

}  // namespace engine
