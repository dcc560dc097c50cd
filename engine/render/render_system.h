// RenderSystem: the renderer's part in each frame (step 9, skipped when headless): draws
// the frame into the attached window and shows it. Until a window is attached it draws
// nothing, so installing it is harmless for headless runs.
#pragma once
#include <memory>

#include "engine/core/engine.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace engine {

class RenderSystem : public System {
public:
    // Makes `window` the place frames go; false with `error` set when the renderer cannot
    // start in its context. The window must outlive the system or be detached first.
    bool attach(Engine& engine, Window& window, std::string& error);
    void detach();
    void render(Engine& engine) override;
    Renderer* renderer() { return renderer_.get(); }

private:
    Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
