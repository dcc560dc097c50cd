/*
 * Follows each pointer from press to release and calls the handlers concerned. A press picks two
 * targets from the layout, one for the press and one for drags, and stores them under the
 * pointer's id. Moves and the release then use that entry whatever lies under the pointer; only
 * the click looks at the layout again. Handlers run game code that can change objects, so their
 * state is checked at each call.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/engine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_layout.h"

namespace engine {

namespace {

// Only a Behaviour can be disabled; any other component counts as live.
bool live(const Component& c) {
    auto* b = dynamic_cast<const Behaviour*>(&c);
    return !b || b->isActiveAndEnabled();
}

template <class Visit>
void forHandlers(Object* object, Visit&& visit) {
    if (!object || !object->activeInHierarchy()) return;
    // By index: a handler may add components.
    for (std::size_t i = 0; i < object->components().size(); ++i) {
        Component* c = object->components()[i].get();
        auto* h = dynamic_cast<PointerHandler*>(c);
        // Checked as each component's turn comes, so one that an earlier handler removed or
        // disabled is skipped.
        if (h && !c->removed() && live(*c) && h->acceptsPointer()) visit(*h);
    }
}

// Does not ask acceptsPointer, which forHandlers checks later: that is how a control that refuses
// the pointer still blocks what is under it.
bool hasHandler(const Object& object, bool forDrag) {
    for (const auto& c : object.components()) {
        auto* h = dynamic_cast<PointerHandler*>(c.get());
        if (h && !c->removed() && live(*c) && (!forDrag || h->handlesDrag())) return true;
    }
    return false;
}

}  // namespace

Object* PointerRouter::targetAt(const UiLayout& layout, glm::vec2 at, bool forDrag) const {
    int index = layout.hit(at);
    if (index < 0) return nullptr;
    // Climbs from the element hit, so a press on a label finds its button. With forDrag the climb
    // passes a button that handles no drags and can reach the list holding it.
    for (Object* o = layout.elements()[static_cast<std::size_t>(index)].object; o; o = o->parent())
        if (hasHandler(*o, forDrag)) return o;
    return nullptr;
}

PointerData PointerRouter::data(const Press& press, const PointerEvent& e) const {
    return {e.id, e.position, press.pressPosition, e.position - press.last};
}

void PointerRouter::route(Engine& engine, const UiLayout& layout, const std::vector<PointerEvent>& events) {
    for (const PointerEvent& e : events) {
        switch (e.phase) {
            case PointerEvent::Phase::Down: down(engine, layout, e); break;
            case PointerEvent::Phase::Drag: move(e); break;
            case PointerEvent::Phase::Up: up(layout, e); break;
        }
    }
}

void PointerRouter::down(Engine& engine, const UiLayout& layout, const PointerEvent& e) {
    if (presses_.contains(e.id)) up(layout, e);   // a lost release: finish that press first
    Press press;
    press.pressed.reset(targetAt(layout, e.position, false));
    press.dragged.reset(targetAt(layout, e.position, true));
    press.pressPosition = press.last = e.position;
    // A press anywhere but on the focused input field ends its edit.
    InputField* focused = engine.global<InputFocus>().field.get();
    // A press on nothing has a null target, which also differs from the field and ends the edit.
    if (focused && &focused->object() != press.pressed.get()) focused->deactivateInputField();
    // Stored before the handlers run, so pressing() is already true inside pointerDown.
    presses_[e.id] = press;
    forHandlers(press.pressed.get(), [&](PointerHandler& h) { h.pointerDown(data(press, e)); });
}

void PointerRouter::move(const PointerEvent& e) {
    auto it = presses_.find(e.id);
    if (it == presses_.end()) return;   // the mouse moving with no button held
    Press& press = it->second;
    // Must be built before last is updated, or delta would be zero. With last at (14, 10) and the
    // event at (20, 10), delta is (6, 0).
    PointerData at = data(press, e);
    press.last = e.position;
    if (!press.dragged) return;
    if (!press.dragging) {
        press.dragging = true;
        // A drag taken by something else (a list under a button) cancels the press.
        if (press.pressed && press.pressed != press.dragged) {
            forHandlers(press.pressed.get(), [&](PointerHandler& h) { h.pointerUp(at); });
            // Without this the release would send a second pointerUp and perhaps a click. When one
            // object has both roles, it keeps the press and can still be clicked after a drag.
            press.pressed.reset();
        }
        forHandlers(press.dragged.get(), [&](PointerHandler& h) { h.beginDrag(at); });
    }
    // The event that begins a drag is also delivered as its first drag.
    forHandlers(press.dragged.get(), [&](PointerHandler& h) { h.drag(at); });
}

void PointerRouter::up(const UiLayout& layout, const PointerEvent& e) {
    auto it = presses_.find(e.id);
    if (it == presses_.end()) return;
    // Copied and erased before any handler runs, so pressing() is already false inside them.
    Press press = it->second;
    presses_.erase(it);
    PointerData at = data(press, e);
    forHandlers(press.pressed.get(), [&](PointerHandler& h) { h.pointerUp(at); });
    if (press.dragging) forHandlers(press.dragged.get(), [&](PointerHandler& h) { h.endDrag(at); });
    // The null check matters: a press on nothing released over nothing would otherwise compare
    // equal.
    if (press.pressed && targetAt(layout, e.position, false) == press.pressed.get())
        forHandlers(press.pressed.get(), [&](PointerHandler& h) { h.pointerClick(at); });
}

}  // namespace engine
