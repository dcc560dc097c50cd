// PointerRouter: turns the frame's pointer events (mouse and each finger on its own) into
// calls on the UI's pointer handlers, by the rules of pointer_handler.h. A press goes to
// the first object at or above the topmost raycast target under the pointer that has a
// live handler; a handler that does not accept the pointer (a control that is not
// interactable) still takes the press, so nothing under it gets it.
#pragma once
#include <map>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Engine;
class Object;
class UiLayout;

class PointerRouter {
public:
    void route(Engine& engine, const UiLayout& layout, const std::vector<PointerEvent>& events);
    bool pressing(int pointerId) const { return presses_.contains(pointerId); }

private:
    struct Press {
        ObjectRef pressed;    // gets up and click
        ObjectRef dragged;    // gets the drags
        bool dragging = false;
        glm::vec2 pressPosition{0};
        glm::vec2 last{0};
    };
    Object* targetAt(const UiLayout& layout, glm::vec2 at, bool forDrag) const;
    void down(Engine& engine, const UiLayout& layout, const PointerEvent& e);
    void move(const PointerEvent& e);
    void up(const UiLayout& layout, const PointerEvent& e);
    PointerData data(const Press& press, const PointerEvent& e) const;

    std::map<int, Press> presses_;
};

}  // namespace engine
