// RenderTarget: an offscreen framebuffer (colour + depth/stencil) of a fixed size, for
// screenshots and benchmarks, whose pixels can be read back.
#pragma once
#include <glm/glm.hpp>

#include "engine/render/procedural_textures.h"

namespace engine {

class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    bool complete() const;   // the driver accepted it
    void bind() const;       // later drawing goes here
    Pixels read() const;     // RGBA, rows bottom to top
    glm::ivec2 size() const { return size_; }

private:
    glm::ivec2 size_;
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
};

}  // namespace engine
