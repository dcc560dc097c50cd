// PageKeys: the keys a menu page acts on, counted from the frame after the page was
// switched on. A key released on one page may switch on the next; without this, a page
// later in the frame's order would see that same release and act on it as well (Escape on
// the vehicle selection would go back to the main menu and open its exit dialogue at once).
#pragma once
#include <cstdint>

#include "engine/core/input.h"

namespace engine {
class Engine;
}

namespace game {

class PageKeys {
public:
    void opened(engine::Engine& engine);   // from the owner's onEnable
    bool released(engine::Engine& engine, engine::KeyCode key) const;
    bool pressed(engine::Engine& engine, engine::KeyCode key) const;

private:
    bool openedBefore(engine::Engine& engine) const;
    std::int64_t openedFrame_ = -1;
};

}  // namespace game
