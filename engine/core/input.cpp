/*
 * Turns queued key, pointer and text events into the state that holds for one frame. Events wait
 * in queues until beginFrame() makes them current, so what the game reads of them stays steady in
 * between, apart from consumeKey(). Key names pass through canonicalKeyName() both when queued and
 * when asked for, so "Esc" and "back" meet as one key.
 */
#include "engine/core/input.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string_view keyName(KeyCode code) {
    switch (code) {
        case KeyCode::Escape: return "escape";
        case KeyCode::Return: return "return";
        case KeyCode::Space: return "space";
        case KeyCode::Left: return "left";
        case KeyCode::Right: return "right";
        case KeyCode::Up: return "up";
        case KeyCode::Down: return "down";
        case KeyCode::Backspace: return "backspace";
        case KeyCode::Tab: return "tab";
    }
    return "";
}

// Lower-casing comes first so the synonyms match in any case; a name not listed comes back merely
// lower-cased.
std::string canonicalKeyName(std::string_view name) {
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    if (key == "enter") return "return";
    if (key == "esc" || key == "back" || key == "ac back") return "escape";
    if (key == "left arrow" || key == "leftarrow") return "left";
    if (key == "right arrow" || key == "rightarrow") return "right";
    if (key == "up arrow" || key == "uparrow") return "up";
    if (key == "down arrow" || key == "downarrow") return "down";
    return key;
}

bool Input::getKey(std::string_view name) const { return held_.contains(canonicalKeyName(name)); }
bool Input::getKeyDown(std::string_view name) const { return down_.contains(canonicalKeyName(name)); }
bool Input::getKeyUp(std::string_view name) const { return up_.contains(canonicalKeyName(name)); }

void Input::queueKey(std::string_view name, bool down) { queuedKeys_.emplace_back(canonicalKeyName(name), down); }

// held_ stays as it is, so getKey() still reports a consumed key that is down.
void Input::consumeKey(std::string_view name) {
    std::string key = canonicalKeyName(name);
    down_.erase(key);
    up_.erase(key);
}

void Input::queuePointer(const PointerEvent& event) { queuedPointers_.push_back(event); }

void Input::beginFrame() {
    down_.clear();
    up_.clear();
    for (auto& [key, down] : queuedKeys_) {
        if (down) {
            // A repeated press of a held key fails the insert and gives no second getKeyDown(). A
            // press and release queued together set both down_ and up_ but leave the key not held.
            if (held_.insert(key).second) down_.insert(key);
        } else {
            // A release counts even without a press seen first (a scenario's lone "up",
            // a key already held when the window got the focus).
            held_.erase(key);
            up_.insert(key);
        }
    }
    queuedKeys_.clear();
    pointers_ = std::move(queuedPointers_);
    // A moved-from container has no guaranteed content, so it is emptied explicitly.
    queuedPointers_.clear();
    text_ = std::move(queuedText_);
    queuedText_.clear();
}

DriveAxes Input::driveAxes() const {
    if (driveOverride_) return *driveOverride_;
    DriveAxes axes;
    if (getKey("up") || getKey("w")) axes.gas = 1;
    if (getKey("down") || getKey("s") || getKey("space")) axes.brake = 1;
    if (getKey("left") || getKey("a")) axes.steer -= 1;
    if (getKey("right") || getKey("d")) axes.steer += 1;
    if (gamepad_.connected) {
        axes.gas = std::max(axes.gas, gamepad_.gas);
        axes.brake = std::max(axes.brake, gamepad_.brake);
        // Keys and stick add up: left key -1 with stick 0.4 gives -0.6, while -1 with -0.5 is held
        // at -1.
        axes.steer = std::clamp(axes.steer + gamepad_.steer, -1.0f, 1.0f);
    }
    return axes;
}

}  // namespace engine
