/*
 * Keeps each enabled MeshRenderer in the engine's LiveList, entered on enable and taken out on
 * disable, and names the fields that reflection exposes.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/engine.h"
#include "engine/render/live_list.h"

namespace engine {

void MeshRenderer::onEnable() { engine().global<LiveList<MeshRenderer>>().add(*this); }
void MeshRenderer::onDisable() { engine().global<LiveList<MeshRenderer>>().remove(*this); }

void MeshRenderer::reflect(Reflect<MeshRenderer>& r) {
    r.field("mesh", &MeshRenderer::mesh)
        .field("material", &MeshRenderer::material)
        .field("castShadows", &MeshRenderer::castShadows);
}

}  // namespace engine
