// Window: the game's SDL2 window and its OpenGL context (3.3 core; OpenGL ES 3.0 where
// core is missing). Resizable, high-DPI aware, fullscreen toggle, vsync. Offscreen mode
// needs no display: SDL's offscreen driver gives a software GL context through EGL
// (screenshots, CI), drawn into a framebuffer of the caller's.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title = "Curbside";
    glm::ivec2 size{1280, 720};   // window points
    bool fullscreen = false;
    bool vsync = true;
    bool offscreen = false;
};

class Window {
public:
    // The open window with its context current, or null with `error` set.
    static std::unique_ptr<Window> open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 size() const;           // window points (mouse coordinates)
    glm::ivec2 drawableSize() const;   // framebuffer pixels (more than size() on high-DPI)
    bool gles() const { return gles_; }   // the context is OpenGL ES (shader prefix differs)
    bool offscreen() const { return offscreen_; }
    std::uint32_t id() const;          // SDL's window id, to match window events

    bool fullscreen() const;
    void setFullscreen(bool on);       // desktop-sized borderless fullscreen, or back
    void toggleFullscreen() { setFullscreen(!fullscreen()); }
    void setVsync(bool on);
    bool vsync() const;                // the driver took a swap interval (it may still ignore it)
    int refreshRate() const;           // the display's, in Hz; 0 when it does not say
    void makeCurrent();
    void swap();

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool gles_ = false;
    bool offscreen_ = false;
};

}  // namespace engine
