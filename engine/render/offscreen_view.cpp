/*
 * Opens a hidden window for its GL context, then a framebuffer and a renderer in it, and draws the
 * engine into that framebuffer on request. The order in open matters, since target and renderer
 * need the context, and the destructor releases them before the window goes. renderScreenshot runs
 * the whole path once: open, render, read, write.
 */
#include "engine/render/offscreen_view.h"

#include <epoxy/gl.h>

#include "engine/core/engine.h"
#include "engine/render/png_file.h"

namespace engine {

std::unique_ptr<OffscreenView> OffscreenView::open(Engine& engine, glm::ivec2 size, std::string& error) {
    size = glm::max(size, glm::ivec2(1));
    std::unique_ptr<OffscreenView> view(new OffscreenView());
    WindowSettings settings;
    settings.size = size;
    settings.offscreen = true;
    settings.vsync = false;
    view->window_ = Window::open(settings, error);
    if (!view->window_) return nullptr;
    view->target_ = std::make_unique<RenderTarget>(size);
    if (!view->target_->complete()) {
        error = "the offscreen framebuffer is not usable";
        return nullptr;
    }
    view->renderer_ = Renderer::create(engine, view->window_->gles(), "", error);
    if (!view->renderer_) return nullptr;
    engine.setScreenSize(size);
    return view;
}

OffscreenView::~OffscreenView() {
    // GL objects go while their context is still current.
    if (window_) window_->makeCurrent();
    renderer_.reset();
    target_.reset();
}

void OffscreenView::render(Engine& engine) {
    window_->makeCurrent();
    target_->bind();
    renderer_->draw(engine);
}

void OffscreenView::finish() const { glFinish(); }

bool renderScreenshot(Engine& engine, const std::string& pngPath, glm::ivec2 size, std::string& error) {
    // open sets the engine's screen size as its last step, so the former size is kept here and put
    // back once the pixels are read.
    glm::ivec2 screen = engine.screenSize();
    auto view = OffscreenView::open(engine, size, error);
    if (!view) return false;
    view->render(engine);
    Pixels pixels = view->read();
    engine.setScreenSize(screen);
    return writePng(pngPath, pixels, error);
}

}  // namespace engine
