#include "engine/render/render_module.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/skybox.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void registerRenderTypes() {
    Registry& r = registry();
    r.add<Camera>();
    r.add<Light>();
    r.add<MeshRenderer>();
    r.add<SpriteRenderer>();
    r.add<ParticleSystem>();
    r.add<Skybox>();
}

void installRender(Engine& engine) {
    materials().setFolder(engine.dataDir());
    meshes().setFolder(engine.dataDir());
    if (!engine.system<RenderSystem>()) engine.addSystem(std::make_unique<RenderSystem>());
}

}  // namespace engine
