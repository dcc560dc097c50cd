#include "app/window_run.h"

#include <SDL.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <thread>

#include "app/screen_notice.h"
#include "app/window_screenshot.h"
#include "engine/core/engine.h"
#include "engine/input/input_module.h"
#include "engine/platform/frame_pacer.h"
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

// Says once why frames are held back, for the log file of a bug report.
void reportCap(engine::Engine& engine, bool vsync, int cap) {
    engine.log().write(std::string(vsync ? "vsync has no effect here" : "no vsync") + ": frames capped at " +
                       std::to_string(cap) + " per second");
}

// How fast the frames came, for the log file of a bug report.
void reportRate(engine::Engine& engine, const engine::FramePacer& pacer) {
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.1f", pacer.shownRate());
    engine.log().write(std::string("frames shown at ") + rate + " per second");
}

// Errors go to the log too, so the log file says why the window did not open.
int fail(engine::Engine& engine, const std::string& message) {
    engine.log().write("curbside: " + message);
    return 1;
}

// Runs the frames the wall time owes (one, or more after a stall), up to `limit`, taking
// F12 after each: its key press lasts only the frame that saw it. How many ran.
int runOwedFrames(engine::Engine& engine, double& owed, int limit, engine::Renderer& renderer, ScreenNotice& notice) {
    int ran = 0;
    while (ran < limit && !engine.quitRequested()) {
        auto length = engine.frameClock().take(owed);
        if (!length) break;
        engine.frame(*length);
        ++ran;
        if (engine.input().getKeyDown("f12")) takeWindowScreenshot(engine, renderer, notice);
    }
    return ran;
}
}  // namespace

int runInWindow(engine::Engine& engine, const WindowRun& run) {
    engine::WindowSettings settings;
    settings.size = run.size;
    settings.fullscreen = run.fullscreen;
    std::string error;
    auto window = engine::Window::open(settings, error);
    if (!window || invisibleByFallback())
        return fail(engine, "no display to open a window on" + (window ? "" : " (" + error + ")") +
                                "; try --headless or --screenshot");
    auto* renderer = engine.system<engine::RenderSystem>();
    if (!renderer || !renderer->attach(engine, *window, error)) return fail(engine, "cannot draw in the window (" + error + ")");
    engine.setScreenSize(window->drawableSize());
    engine::useDesktopOpener(engine);   // store and web links open in the desktop's browser
    ScreenNotice notice(engine);
    engine::FramePacer pacer(run.fpsCap, window->vsync(), window->refreshRate());
    bool reported = false;
    Uint64 last = SDL_GetPerformanceCounter();
    double owed = 0;   // wall seconds not yet run as frames
    for (int shown = 0; !engine.quitRequested() && (!run.frames || shown < *run.frames);) {
        engine::pumpEvents(engine, window.get());
        Uint64 now = SDL_GetPerformanceCounter();
        owed += static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
        last = now;
        int ran = runOwedFrames(engine, owed, run.frames ? *run.frames - shown : INT_MAX, *renderer->renderer(), notice);
        if (ran == 0) {
            SDL_Delay(1);
            continue;
        }
        shown += ran;
        notice.advance();
        std::this_thread::sleep_until(pacer.frameShown(engine::FramePacer::Clock::now()));
        if (pacer.capping() && !reported) reportCap(engine, window->vsync(), run.fpsCap);
        reported = reported || pacer.capping();
    }
    renderer->detach();
    reportRate(engine, pacer);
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
