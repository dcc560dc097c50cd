// SkyPass: paints the live Skybox's material behind the scene (one full-screen triangle
// drawn at the far plane, after the opaque objects so hidden sky costs nothing).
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
    unsigned vertexArray_ = 0;
};

}  // namespace engine
