// The renderer's GLSL, written to compile both as GLSL 3.30 core and GLSL ES 3.00.
#pragma once

namespace engine::shaders {

// Instanced meshes: per-instance model matrix and colour. Built in variants by #define:
// LIT, FOG, TEXTURED and SHADOW (the mesh squashed onto the ground along the light).
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// The sky: a dome around the camera, on the far plane.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Weather: points (snow) and lines (rain) in one colour.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// UI: pixel-space triangles with texture and colour.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::shaders
