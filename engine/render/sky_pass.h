// SkyPass: paints the live Skybox's material behind the scene: a sphere of directions
// around the camera, drawn on the far plane after the opaque objects, so sky hidden behind
// them costs nothing. The texture wraps once around the horizon; its rows climb from the
// horizon to overhead; below the horizon its bottom row is shaded darker.
#pragma once
#include <string>

#include "engine/render/frame_view.h"
#include "engine/render/gl_program.h"
#include "engine/render/material.h"
#include "engine/render/texture_cache.h"

namespace engine {

class SkyPass {
public:
    SkyPass(TextureCache& textures, bool gles, std::string& error);
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    void draw(const Material& sky, const FrameView& view);

private:
    TextureCache& textures_;
    GlProgram program_;
    unsigned vertexArray_ = 0, vertices_ = 0, indices_ = 0;
    int indexCount_ = 0;
};

}  // namespace engine
