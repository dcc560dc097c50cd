// OffscreenView: renders an engine's frames with no display: an offscreen GL context (a
// hidden window of SDL's offscreen driver), a renderer and a framebuffer of the given size.
// Screenshots, the render tests and the render benchmark use it.
#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/platform/window.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"

namespace engine {

class Engine;

class OffscreenView {
public:
    // Null with `error` set when no context can be had. Sets the engine's screen size.
    static std::unique_ptr<OffscreenView> open(Engine& engine, glm::ivec2 size, std::string& error);
    ~OffscreenView();

    void render(Engine& engine);   // the engine's current state, into the framebuffer
    Pixels read() const { return target_->read(); }
    void finish() const;           // waits for the GPU (for timing)
    Renderer& renderer() { return *renderer_; }

private:
    OffscreenView() = default;
    std::unique_ptr<Window> window_;
    std::unique_ptr<RenderTarget> target_;
    std::unique_ptr<Renderer> renderer_;
};

// Renders the engine's current state at `size` and writes it as a PNG to `pngPath`.
// False with `error` set when there is no offscreen context or the file cannot be written.
bool renderScreenshot(Engine& engine, const std::string& pngPath, glm::ivec2 size, std::string& error);

}  // namespace engine
