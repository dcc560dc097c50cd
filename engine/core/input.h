// Input: what the player did this frame, as the game reads it. Keyboard by key name
// ("escape", "return", "left", "a"...) or key code, pointer events for the UI, and the
// desktop driving axes. Platform code and scenarios queue events; the frame's input step
// makes them current.
#pragma once
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class KeyCode { Escape, Return, Space, Left, Right, Up, Down, Backspace, Tab };
std::string_view keyName(KeyCode code);
// Normalises a key name: lower case, and common synonyms ("enter" -> "return", "esc" -> "escape").
std::string canonicalKeyName(std::string_view name);

struct PointerEvent {
    enum class Phase { Down, Drag, Up };
    int id = 0;              // 0: the mouse; fingers count from 1
    Phase phase = Phase::Down;
    glm::vec2 position{0};   // pixels, origin bottom-left, y up
};

// Desktop driving input (keys, gamepad, or a scenario's `drive`), each -1..1 or 0..1.
struct DriveAxes {
    float gas = 0;
    float brake = 0;
    float steer = 0;
};

// A game controller, as the platform reads it.
struct GamepadState {
    bool connected = false;
    float steer = 0;   // -1..1
    float gas = 0;     // 0..1
    float brake = 0;   // 0..1
    std::set<std::string, std::less<>> buttons;   // "a", "b", "start", "back"...
};

class Input {
public:
    bool getKey(std::string_view name) const;
    bool getKeyDown(std::string_view name) const;
    bool getKeyUp(std::string_view name) const;
    bool getKey(KeyCode code) const { return getKey(keyName(code)); }
    bool getKeyDown(KeyCode code) const { return getKeyDown(keyName(code)); }
    bool getKeyUp(KeyCode code) const { return getKeyUp(keyName(code)); }

    void queueKey(std::string_view name, bool down);    // delivered in the next input step
    void consumeKey(std::string_view name);             // this frame's press or release of it is not seen
    void consumeKey(KeyCode code) { consumeKey(keyName(code)); }
    void queuePointer(const PointerEvent& event);
    const std::vector<PointerEvent>& pointerEvents() const { return pointers_; }   // this frame
    void queueText(std::string_view utf8) { queuedText_ += utf8; }   // typed text, next input step
    const std::string& textInput() const { return text_; }           // typed this frame, UTF-8

    // A fixed driving input (scenarios); when absent the keyboard axes are used.
    void setDriveOverride(std::optional<DriveAxes> axes) { driveOverride_ = axes; }
    const std::optional<DriveAxes>& driveOverride() const { return driveOverride_; }
    DriveAxes driveAxes() const;          // override, else keys (arrows / WASD / space) and gamepad

    // Tilt: the device's acceleration in g (x right, y up, z out of the screen).
    void setAcceleration(const glm::vec3& g) { acceleration_ = g; }
    const glm::vec3& acceleration() const { return acceleration_; }
    void setGamepad(const GamepadState& pad) { gamepad_ = pad; }
    const GamepadState& gamepad() const { return gamepad_; }

    void beginFrame();                    // frame step 1: queued events become current

private:
    std::set<std::string, std::less<>> held_, down_, up_;
    std::vector<std::pair<std::string, bool>> queuedKeys_;
    std::vector<PointerEvent> queuedPointers_, pointers_;
    std::string queuedText_, text_;
    std::optional<DriveAxes> driveOverride_;
    glm::vec3 acceleration_{0, -1, 0};
    GamepadState gamepad_;
};

}  // namespace engine
