/*
 * Moves a keyboard focus among buttons and toggles and presses the focused one. Each update first
 * hides the release of a key taken earlier, then drops the focus if the pointer, a text field or
 * an inactive object calls for it, and otherwise moves or presses. The candidates are worked out
 * from the layout whenever they are needed; only the focused object and the swallowed key are kept
 * between updates.
 */
#include "engine/ui/keyboard_focus.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_layout.h"

namespace engine {

namespace {
Selectable* pressable(Object& object) {
    if (auto* button = object.getComponent<Button>()) return button;
    return object.getComponent<Toggle>();
}

// An object counts as within itself, and a null inner is within nothing.
bool isWithin(const Object* inner, const Object& outer) {
    for (; inner; inner = inner->parent())
        if (inner == &outer) return true;
    return false;
}

// Reading order: rows from the top of the screen down, left to right within a row.
bool readsBefore(glm::vec2 a, glm::vec2 b) {
    constexpr float kSameRow = 8;   // pixels
    // Y grows upward, so the larger y is read first.
    if (std::abs(a.y - b.y) > kSameRow) return a.y > b.y;
    return a.x < b.x;
}
}  // namespace

std::vector<Object*> KeyboardFocus::reachable(const UiLayout& layout) const {
    std::vector<std::pair<glm::vec2, Object*>> found;
    const auto& elements = layout.elements();
    for (const UiElement& e : elements) {
        Selectable* control = pressable(*e.object);
        if (!control || !control->isInteractable() || !e.interactable) continue;
        glm::vec2 centre = (e.boundsMin + e.boundsMax) * 0.5f;
        int top = layout.hit(centre);
        // The topmost element may be a child, such as a button's label, and the control still
        // counts as reachable. An unrelated panel over the centre rules it out.
        if (top >= 0 && isWithin(elements[static_cast<std::size_t>(top)].object, *e.object))
            found.emplace_back(centre, e.object);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return readsBefore(a.first, b.first); });
    std::vector<Object*> order;
    for (auto& [centre, object] : found) order.push_back(object);
    return order;
}

void KeyboardFocus::move(const UiLayout& layout, int step) {
    std::vector<Object*> order = reachable(layout);
    if (order.empty()) {
        focused_.reset();
        return;
    }
    auto at = std::find(order.begin(), order.end(), focused_.get());
    int count = static_cast<int>(order.size());
    // Without a listed focus, a forward step starts at the first control and a backward one at the
    // last. Otherwise it wraps: of 4 controls, index 3 with step 1 gives 8 % 4 = 0. Adding count
    // keeps the remainder from going negative: index 0 with step -1 gives 3 % 4 = 3.
    int index = at == order.end() ? (step > 0 ? 0 : count - 1)
                                  : (static_cast<int>(at - order.begin()) + step + count) % count;
    focused_.reset(order[static_cast<std::size_t>(index)]);
}

bool KeyboardFocus::pressFocused(Input& input, const UiLayout& layout) {
    Object* object = focused_.get();
    if (!object) return false;
    for (const char* key : {"return", "space"}) {
        if (!input.getKeyDown(key)) continue;
        // A dialogue opened over the focused control hides it: the key is the game's again.
        std::vector<Object*> order = reachable(layout);
        if (std::find(order.begin(), order.end(), object) == order.end()) {
            focused_.reset();
            return false;
        }
        // Consuming hides the key press; remembering the key lets swallowRelease hide its release,
        // which may come many frames later.
        input.consumeKey(key);
        swallowed_ = key;
        if (auto* button = object->getComponent<Button>()) button->press();
        else if (auto* toggle = object->getComponent<Toggle>()) toggle->press();
        return true;
    }
    return false;
}

void KeyboardFocus::swallowRelease(Input& input) {
    if (swallowed_.empty() || !input.getKeyUp(swallowed_)) return;
    input.consumeKey(swallowed_);
    swallowed_.clear();
}

void KeyboardFocus::update(Engine& engine, const UiLayout& layout) {
    Input& input = engine.input();
    // Comes before the early return below, so the release is hidden even when the pointer has just
    // taken the focus away.
    swallowRelease(input);
    if (!input.pointerEvents().empty() || engine.global<InputFocus>().field) {
        focused_.reset();
        return;
    }
    if (focused_ && !focused_->activeInHierarchy()) focused_.reset();
    bool shift = input.getKey("left shift") || input.getKey("right shift");
    // Tab works with nothing focused and so starts the navigation; Up and Down act only once a
    // control has the focus.
    if (input.getKeyDown(KeyCode::Tab)) move(layout, shift ? -1 : 1);
    else if (focused_ && input.getKeyDown(KeyCode::Down)) move(layout, 1);
    else if (focused_ && input.getKeyDown(KeyCode::Up)) move(layout, -1);
    else pressFocused(input, layout);
}

}  // namespace engine
