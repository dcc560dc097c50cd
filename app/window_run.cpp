#include "app/window_run.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <iostream>

#include "engine/core/engine.h"
#include "engine/input/input_module.h"
#include "engine/platform/open_address.h"
#include "engine/platform/window.h"
#include "engine/render/offscreen_view.h"
#include "engine/render/render_system.h"

namespace curbside {

namespace {
// SDL falls back to its invisible offscreen driver when there is no display; a game that
// runs unseen forever helps nobody, unless someone asked for exactly that.
bool invisibleByFallback() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool invisible = driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    return invisible && !(asked && std::string_view(asked) == driver);
}
}  // namespace

int runInWindow(engine::Engine& engine, glm::ivec2 size, bool fullscreen) {
    engine::WindowSettings settings;
    settings.size = size;
    settings.fullscreen = fullscreen;
    std::string error;
    auto window = engine::Window::open(settings, error);
    if (!window || invisibleByFallback()) {
        std::cerr << "curbside: no display to open a window on" << (window ? "" : " (" + error + ")")
                  << "; try --headless or --screenshot\n";
        return 1;
    }
    auto* renderer = engine.system<engine::RenderSystem>();
    if (!renderer || !renderer->attach(engine, *window, error)) {
        std::cerr << "curbside: cannot draw in the window (" << error << ")\n";
        return 1;
    }
    engine.setScreenSize(window->drawableSize());
    engine::useDesktopOpener(engine);   // store and web links open in the desktop's browser
    Uint64 last = SDL_GetPerformanceCounter();
    double owed = 0;   // wall seconds not yet run as frames
    while (!engine.quitRequested()) {
        engine::pumpEvents(engine, window.get());
        Uint64 now = SDL_GetPerformanceCounter();
        owed += static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
        last = now;
        bool ran = false;
        while (!engine.quitRequested()) {
            auto length = engine.frameClock().take(owed);
            if (!length) break;
            engine.frame(*length);
            ran = true;
        }
        if (!ran) SDL_Delay(1);
    }
    renderer->detach();
    return 0;
}

int takeScreenshot(engine::Engine& engine, int frames, const std::string& pngPath, glm::ivec2 size) {
    engine.setScreenSize(size);
    for (int i = 0; i < frames && !engine.quitRequested(); ++i) engine.frame();
    std::string error;
    if (!engine::renderScreenshot(engine, pngPath, size, error)) {
        std::cerr << "curbside: no screenshot: " << error << "\n";
        return 1;
    }
    std::cout << "curbside: wrote " << pngPath << "\n";
    return 0;
}

}  // namespace curbside
