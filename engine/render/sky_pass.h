// SkyPass: paints the live Skybox's material behind the scene: a dome of directions around
// the camera from the horizon to overhead, drawn on the far plane after the opaque
// objects, so sky hidden behind them costs little. The texture wraps once around the
// horizon; its rows climb from the horizon to overhead. Below the horizon (seen only past
// the edge of the ground) the frame is cleared to the horizon's colour instead of drawing
// the rest of a sphere, which the ground would hide.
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

    glm::vec4 belowDome(const Material& sky);   // the colour of everything below the dome
    void draw(const Material& sky, const FrameView& view);

private:
    TextureCache& textures_;
    GlProgram program_;
    unsigned vertexArray_ = 0, vertices_ = 0, indices_ = 0;
    unsigned sampler_ = 0;   // bilinear without mipmaps (a sky is always seen magnified), wrapping around
    int indexCount_ = 0;
};

}  // namespace engine
