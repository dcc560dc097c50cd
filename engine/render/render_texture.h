// RenderTexture: a framebuffer whose colour is a texture (with its own depth and stencil),
// so what a camera draws into it can be shown as a picture, as the rear-view panel does.
#pragma once
#include <glm/glm.hpp>

#include "engine/render/texture_cache.h"

namespace engine {

class RenderTexture {
public:
    explicit RenderTexture(glm::ivec2 size);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    void bind() const;   // later drawing goes into the texture
    GlTexture texture() const { return {color_, size_}; }
    glm::ivec2 size() const { return size_; }

private:
    glm::ivec2 size_;
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
};

}  // namespace engine
