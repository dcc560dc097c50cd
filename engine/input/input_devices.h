// InputDevices: the platform's input, turned into the engine's Input. Each pump takes
// SDL's pending events: keys by name, typed text, the mouse as pointer 0 and touch fingers
// as pointers 1, 2, ... (lowest free number), positions in drawable pixels with the origin
// bottom-left; the first game controller as the gamepad; the accelerometer through SDL's
// sensors, or the tilt keys where there is none. Window events: closing quits, a resize
// sets the engine's screen size, F11 toggles fullscreen.
// Pump before each engine.frame(), so the frame's input step sees what arrived.
#pragma once
#include <cstdint>
#include <map>

#include "engine/core/engine.h"
#include "engine/input/tilt_keys.h"

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Sensor;

namespace engine {

class Window;

class InputDevices : public System {
public:
    ~InputDevices() override;
    void setWindow(Window* window) { window_ = window; }
    void pump(Engine& engine);                       // every pending event, then the devices
    void handle(Engine& engine, const SDL_Event& event);

    static constexpr float kStickDeadZone = 0.15f;

private:
    bool start();
    glm::vec2 windowToPixels(Engine& engine, float x, float y) const;   // SDL window points, y down
    glm::vec2 fingerToPixels(Engine& engine, float x, float y) const;   // 0..1 of the window, y down
    void finger(Engine& engine, const SDL_Event& event);
    void mouse(Engine& engine, const SDL_Event& event);
    void key(Engine& engine, const SDL_Event& event);
    void readGamepad(Engine& engine);
    void readTilt(Engine& engine);

    Window* window_ = nullptr;
    bool started_ = false;
    bool mouseDown_ = false;
    std::map<std::int64_t, int> fingers_;   // SDL finger id -> pointer id
    _SDL_GameController* controller_ = nullptr;
    _SDL_Sensor* accelerometer_ = nullptr;
    TiltKeys tiltKeys_;
};

}  // namespace engine
