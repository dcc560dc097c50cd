/*
 * Ties one Renderer to one window's GL context.
 */
#include "engine/render/render_system.h"

#include <epoxy/gl.h>

namespace engine {

bool RenderSystem::attach(Engine& engine, Window& window, std::string& error) {
    detach();
    window.makeCurrent();
    renderer_ = Renderer::create(engine, window.gles(), "", error);
    if (!renderer_) return false;
    window_ = &window;
    engine.setScreenSize(window.drawableSize());
    return true;
}

void RenderSystem::detach() {
    // The renderer's GL objects are deleted in the context that is current, so its own window's
    // must be.
    if (window_) window_->makeCurrent();
    renderer_.reset();
    window_ = nullptr;
}

void RenderSystem::render(Engine& engine) {
    if (!window_ || !renderer_) return;
    window_->makeCurrent();
    // Renderer::draw uses whatever framebuffer is bound; 0 is the window's.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    renderer_->draw(engine);
    window_->swap();
}

}  // namespace engine
