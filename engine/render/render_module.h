// The render module: registers its component types, gives physics the size of meshes,
// and installs the RenderSystem that draws the scene and its UI.
#pragma once

namespace engine {

class Engine;

void registerRenderTypes();           // Camera, Light, MeshRenderer, SpriteRenderer, ParticleSystem, Skybox
void installRender(Engine& engine);   // asset folders, the RenderSystem (draws once a window is attached)

}  // namespace engine
