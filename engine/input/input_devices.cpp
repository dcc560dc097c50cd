/*
 * Feeds SDL events and device readings into engine.input(). pump() first makes sure SDL's
 * subsystems are up, then passes each pending event to handle(), which routes it to key(), mouse()
 * or finger(), and last polls the gamepad and the tilt. Keys, text and pointers are queued as they
 * happen, while the gamepad and the acceleration are set to their current state. mouseDown_ and
 * fingers_ carry the pressed state from event to event, so a Drag or an Up is queued only after
 * its Down.
 */
#include "engine/input/input_devices.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/window.h"

namespace engine {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR;

// Stretches the range beyond the dead zone back to 0..1, so the value grows from 0 at its edge
// instead of jumping. With a dead zone of 0.15, half deflection gives (0.5 - 0.15) / 0.85, about
// 0.41. The clamp catches raw -32768, which would land just below -1.
float stick(Sint16 raw, float deadZone) {
    float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    if (std::abs(v) < deadZone) return 0;
    return std::copysign((std::abs(v) - deadZone) / (1 - deadZone), v);
}
}  // namespace

// Devices are closed before the subsystems they belong to. SDL counts subsystem inits, so the quit
// must pair with the one that succeeded.
InputDevices::~InputDevices() {
    if (controller_) SDL_GameControllerClose(controller_);
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    if (started_) SDL_QuitSubSystem(kSubsystems);
}

// Called on every pump but works once. After a failed init started_ stays false, so the next pump
// tries again.
bool InputDevices::start() {
    if (started_) return true;
    // A mouse is a mouse and a finger a finger: no events made up from the other kind.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(kSubsystems) != 0) return false;
    started_ = true;
    // A sensor that fails to open leaves the pointer null, and the search goes on to the next one.
    for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_ = SDL_SensorOpen(i);
    return true;
}

void InputDevices::pump(Engine& engine) {
    if (!start()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(engine, event);
    // Polled after the events, so a controller opened or closed by this pump's events is already
    // taken into account.
    readGamepad(engine);
    readTilt(engine);
}

glm::vec2 InputDevices::windowToPixels(Engine& engine, float x, float y) const {
    glm::vec2 screen(engine.screenSize());
    glm::vec2 points = window_ ? glm::vec2(window_->size()) : screen;
    // Window points and drawable pixels differ on high-density displays. With 800x600 points on
    // 1600x1200 pixels the scale is 2, so (100, 50) becomes (200, 1100) after the y flip. The max
    // keeps a window of size zero from dividing by zero.
    glm::vec2 scale = screen / glm::max(points, glm::vec2(1));
    return {x * scale.x, screen.y - y * scale.y};
}

glm::vec2 InputDevices::fingerToPixels(Engine& engine, float x, float y) const {
    glm::vec2 screen(engine.screenSize());
    return {x * screen.x, (1 - y) * screen.y};
}

void InputDevices::handle(Engine& engine, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: engine.quit(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && window_) engine.setScreenSize(window_->drawableSize());
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: key(engine, event); break;
        case SDL_TEXTINPUT: engine.input().queueText(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: mouse(engine, event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: finger(engine, event); break;
        case SDL_CONTROLLERDEVICEADDED:
            if (!controller_) controller_ = SDL_GameControllerOpen(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Here `which` is an instance id, but in the added event it is a device index, so the
            // open controller's instance id is looked up to compare.
            if (controller_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) == event.cdevice.which) {
                SDL_GameControllerClose(controller_);
                controller_ = nullptr;
            }
            break;
        default: break;
    }
}

void InputDevices::key(Engine& engine, const SDL_Event& event) {
    // Auto-repeat is dropped, so a held key queues a single down and F11 toggles once per press.
    if (event.key.repeat) return;
    bool down = event.type == SDL_KEYDOWN;
    if (down && event.key.keysym.sym == SDLK_F11 && window_) window_->toggleFullscreen();
    const char* name = SDL_GetKeyName(event.key.keysym.sym);
    if (name && *name) engine.input().queueKey(name, down);
}

void InputDevices::mouse(Engine& engine, const SDL_Event& event) {
    using Phase = PointerEvent::Phase;
    if (event.type == SDL_MOUSEMOTION) {
        // Motion without the left button held is no drag and queues nothing.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
        engine.input().queuePointer({0, Phase::Drag, windowToPixels(engine, float(event.motion.x), float(event.motion.y))});
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
    bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (down == mouseDown_) return;   // an up without its down (pressed outside the window)
    mouseDown_ = down;
    engine.input().queuePointer(
        {0, down ? Phase::Down : Phase::Up, windowToPixels(engine, float(event.button.x), float(event.button.y))});
}

void InputDevices::finger(Engine& engine, const SDL_Event& event) {
    using Phase = PointerEvent::Phase;
    const SDL_TouchFingerEvent& f = event.tfinger;
    glm::vec2 at = fingerToPixels(engine, f.x, f.y);
    auto known = fingers_.find(f.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        if (known != fingers_.end()) return;
        // Counting starts at 1 because 0 is the mouse. With 1 and 3 in use, a new finger gets 2.
        int id = 1;
        while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& entry) { return entry.second == id; })) ++id;
        fingers_[f.fingerId] = id;
        engine.input().queuePointer({id, Phase::Down, at});
        return;
    }
    if (known == fingers_.end()) return;
    engine.input().queuePointer({known->second, event.type == SDL_FINGERUP ? Phase::Up : Phase::Drag, at});
    // Erased only after the Up is queued, since `known` supplies its pointer id; the number is
    // then free again.
    if (event.type == SDL_FINGERUP) fingers_.erase(known);
}

void InputDevices::readGamepad(Engine& engine) {
    // Built afresh on every pump, so a button held while the controller is unplugged does not
    // linger in the set.
    GamepadState pad;
    if (controller_ && SDL_GameControllerGetAttached(controller_)) {
        pad.connected = true;
        pad.steer = stick(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX), kStickDeadZone);
        // SDL reports triggers from 0 to 32767, so gas and brake stay in 0..1, while steer spans
        // -1..1.
        pad.gas = stick(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT), kStickDeadZone);
        pad.brake = stick(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_TRIGGERLEFT), kStickDeadZone);
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
            auto button = static_cast<SDL_GameControllerButton>(b);
            if (!SDL_GameControllerGetButton(controller_, button)) continue;
            if (const char* name = SDL_GameControllerGetStringForButton(button)) pad.buttons.insert(name);
        }
    }
    engine.input().setGamepad(pad);
}

void InputDevices::readTilt(Engine& engine) {
    float data[3] = {0, 0, 0};
    if (accelerometer_ && SDL_SensorGetData(accelerometer_, data, 3) == 0) {
        // SDL reports the push that holds the device up; the game reads gravity, in g.
        engine.input().setAcceleration(-glm::vec3(data[0], data[1], data[2]) / SDL_STANDARD_GRAVITY);
        return;
    }
    // Reached without an accelerometer and also when reading it fails.
    engine.input().setAcceleration(tiltKeys_.advance(engine.input(), engine.time().unscaledDeltaTime));
}

}  // namespace engine
