// PointerHandler: a component that reacts to the pointer (mouse or one finger). The UI
// routes each pointer's events to the handlers on the object it pressed: down and up to the
// pressed object; a click when the pointer goes up over the object it went down on; the
// drags to the object that took the drag (the first one up from the pressed element that
// handles drags), which keeps them until the pointer goes up, wherever it moves.
#pragma once
#include <glm/glm.hpp>

namespace engine {

struct PointerData {
    int id = 0;                    // 0: the mouse; fingers from 1
    glm::vec2 position{0};         // pixels, origin bottom-left, y up
    glm::vec2 pressPosition{0};    // where it went down
    glm::vec2 delta{0};            // since the pointer's previous event
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool acceptsPointer() const { return true; }   // false: gets nothing (not interactable)
    virtual void pointerDown(const PointerData&) {}
    virtual void pointerUp(const PointerData&) {}
    virtual void pointerClick(const PointerData&) {}
    virtual bool handlesDrag() const { return false; }
    virtual void beginDrag(const PointerData&) {}
    virtual void drag(const PointerData&) {}
    virtual void endDrag(const PointerData&) {}
};

}  // namespace engine
