#include "engine/platform/window.h"

#include <epoxy/gl.h>

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#define CURBSIDE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CURBSIDE_ADDRESS_SANITIZER 1
#endif
#endif
#if CURBSIDE_ADDRESS_SANITIZER
#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#endif

namespace engine {

namespace {

struct ContextKind {
    int profile, major, minor;
    bool gles;
};
constexpr ContextKind kContexts[] = {{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false},
                                     {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true}};

void requestContext(const ContextKind& kind) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kind.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, kind.gles ? 0 : SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

// Sanitizer builds: Mesa unloads its driver when the last window closes, and what the
// driver still holds then looks leaked to LeakSanitizer, from a library too gone to be
// named. Loaded once more here and never unloaded, the driver keeps that memory reachable,
// so only real leaks are reported.
void keepGlDriverForLeakCheck() {
#if CURBSIDE_ADDRESS_SANITIZER
    static const bool kept = [] {
        void* egl = ::dlopen("libEGL_mesa.so.0", RTLD_LAZY | RTLD_NODELETE);
        link_map* map = nullptr;
        if (!egl || ::dlinfo(egl, RTLD_DI_LINKMAP, &map) != 0 || !map) return false;
        std::string drivers = std::filesystem::path(map->l_name).parent_path() / "dri";
        // One file serves every Mesa driver name.
        return ::dlopen((drivers + "/swrast_dri.so").c_str(), RTLD_LAZY | RTLD_NODELETE) != nullptr;
    }();
    (void)kept;
#endif
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowSettings& settings, std::string& error) {
    // Unset, SDL tries Wayland and X first and prints noise when there is no display.
    if (settings.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    keepGlDriverForLeakCheck();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    w->offscreen_ = settings.offscreen;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.offscreen) flags |= SDL_WINDOW_HIDDEN;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    glm::ivec2 size = glm::max(settings.size, glm::ivec2(1));
    for (const ContextKind& kind : kContexts) {
        requestContext(kind);
        w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                      size.y, flags);
        if (!w->window_) break;
        w->context_ = SDL_GL_CreateContext(w->window_);
        if (w->context_) {
            w->gles_ = kind.gles;
            break;
        }
        SDL_DestroyWindow(w->window_);
        w->window_ = nullptr;
    }
    if (!w->context_) {
        error = std::string("cannot create an OpenGL 3.3 or ES 3.0 context: ") + SDL_GetError();
        return nullptr;   // the destructor ends the video subsystem
    }
    w->setVsync(settings.vsync);
    return w;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

std::uint32_t Window::id() const { return SDL_GetWindowID(window_); }

bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::setFullscreen(bool on) { SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

void Window::setVsync(bool on) {
    // Adaptive vsync first; plain vsync where the driver has no adaptive mode.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

bool Window::vsync() const { return SDL_GL_GetSwapInterval() != 0; }

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void Window::makeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

void Window::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
