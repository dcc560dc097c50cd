/*
 * Allocates a texture and a depth/stencil renderbuffer of the same size and joins them in one
 * framebuffer, which the constructor leaves bound.
 */
#include "engine/render/render_texture.h"

#include <epoxy/gl.h>

namespace engine {

RenderTexture::RenderTexture(glm::ivec2 size) : size_(glm::max(size, glm::ivec2(1))) {
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    // Null reserves storage only: the contents are undefined until something is cleared or drawn
    // into it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with this single level the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Filtering at the border must not mix in the opposite edge of the picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

RenderTexture::~RenderTexture() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteTextures(1, &color_);
}

void RenderTexture::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

}  // namespace engine
