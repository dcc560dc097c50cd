/*
 * Allocates colour and depth/stencil renderbuffers at construction and hands the drawn colour on
 * by a blit or a read. The constructor, complete() and read() leave this target bound, so callers
 * must bind again to draw elsewhere.
 */
#include "engine/render/render_target.h"

#include <epoxy/gl.h>

namespace engine {

RenderTarget::RenderTarget(glm::ivec2 size, int samples)
    : size_(glm::max(size, glm::ivec2(1))), samples_(samples > 1 ? samples : 0) {
    // Both attachments take their storage here, since a framebuffer is only complete when their
    // sample counts agree.
    auto storage = [this](GLenum format) {
        if (samples_) glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, format, size_.x, size_.y);
        else glRenderbufferStorage(GL_RENDERBUFFER, format, size_.x, size_.y);
    };
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    storage(GL_RGBA8);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    storage(GL_DEPTH24_STENCIL8);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
}

bool RenderTarget::complete() const {
    bind();
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void RenderTarget::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void RenderTarget::copyTo(unsigned framebuffer, glm::ivec2 size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // A 1280x720 target shown at 1920x1080 is filtered; at equal size the pixels are copied
    // exactly.
    GLenum filter = size == size_ ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, filter);
    // Reading and drawing both return to the destination, so what is drawn next lands on top of
    // the copy.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

Pixels RenderTarget::read() const {
    Pixels p{size_, std::vector<std::uint8_t>(static_cast<std::size_t>(size_.x * size_.y * 4))};
    bind();
    // Rows are packed without padding, as the buffer holds exactly width * height * 4 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
    return p;
}

}  // namespace engine
