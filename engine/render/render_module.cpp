/*
 * Connects rendering to the rest of the engine in two parts: registerRenderTypes fills registries
 * that take no engine, and installRender prepares one engine with its asset folders and its
 * drawing system.
 */
#include "engine/render/render_module.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scenario_steps.h"
#include "engine/physics/mesh_bounds.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/portrait_pose.h"
#include "engine/render/render_steps.h"
#include "engine/render/render_system.h"
#include "engine/render/skybox.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {
// Gives no bounds when the object has no MeshRenderer or its mesh is not found; the mesh library's
// messages go to the log of the object's own engine.
std::optional<LocalBounds> rendererBounds(const Object& object) {
    auto* renderer = object.getComponent<MeshRenderer>();
    if (!renderer) return std::nullopt;
    auto mesh = meshes().find(renderer->mesh, [&](const std::string& line) { object.engine().log().write(line); });
    if (!mesh) return std::nullopt;
    // Centre and full size: corners (-1, 0, -2) and (1, 3, 2) give (0, 1.5, 0) and (2, 3, 4).
    return LocalBounds{(mesh->boundsMin + mesh->boundsMax) * 0.5f, mesh->boundsMax - mesh->boundsMin};
}
}  // namespace

void registerRenderTypes() {
    Registry& r = registry();
    r.add<Camera>();
    r.add<Light>();
    r.add<MeshRenderer>();
    r.add<SpriteRenderer>();
    r.add<ParticleSystem>();
    r.add<PortraitPose>();
    r.add<Skybox>();
    setMeshBoundsProvider(rendererBounds);
    scenarioSteps().addStep("screenshot", screenshotStep);
}

void installRender(Engine& engine) {
    materials().setFolder(engine.dataDir());
    meshes().setFolder(engine.dataDir());
    // A second install keeps the system already there, and with it the attached window.
    if (!engine.system<RenderSystem>()) engine.addSystem(std::make_unique<RenderSystem>());
}

}  // namespace engine
