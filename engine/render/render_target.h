// RenderTarget: an offscreen framebuffer (colour + depth/stencil) of a fixed size, for
// screenshots, benchmarks and the 3D view of a scaled or anti-aliased quality level. With
// samples above 1 it is multisampled: its colour is then copied out, never read back.
#pragma once
#include <glm/glm.hpp>

#include "engine/render/procedural_textures.h"

namespace engine {

class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size, int samples = 0);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    bool complete() const;   // the driver accepted it
    void bind() const;       // later drawing goes here
    Pixels read() const;     // RGBA, rows bottom to top
    glm::ivec2 size() const { return size_; }
    int samples() const { return samples_; }
    unsigned framebuffer() const { return framebuffer_; }
    // Copies the colour onto `framebuffer` (0: the window's) at `size`: scaled smoothly, or
    // resolving the samples (a multisampled copy keeps its size).
    void copyTo(unsigned framebuffer, glm::ivec2 size) const;

private:
    glm::ivec2 size_;
    int samples_;
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
};

}  // namespace engine
