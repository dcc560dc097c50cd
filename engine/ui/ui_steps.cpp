#include "engine/ui/ui_steps.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace engine {

namespace {

std::optional<PointerEvent::Phase> phaseNamed(const std::string& name) {
    if (name == "down") return PointerEvent::Phase::Down;
    if (name == "drag") return PointerEvent::Phase::Drag;
    if (name == "up") return PointerEvent::Phase::Up;
    return std::nullopt;
}

}  // namespace

std::string clickStep(const Json& step, Engine& engine, FieldContext&) {
    const Json& path = step["click"];
    if (!path.is_string()) return "an object path, got " + jsonKind(path);
    std::string where = "'" + path.get<std::string>() + "'";
    Object* object = engine.find(path.get<std::string>());
    if (!object) return "a button at " + where + ", got no object";
    auto* button = object->getComponent<Button>();
    auto* toggle = object->getComponent<Toggle>();
    Selectable* control = button ? static_cast<Selectable*>(button) : toggle;
    if (!control) return "a button at " + where + ", got an object without one";
    if (!object->activeInHierarchy()) return "an active button at " + where + ", got an inactive one";
    if (!control->isInteractable()) return "an interactable button at " + where + ", got one that is not";
    if (button) button->press();
    else toggle->press();
    return {};
}

std::string pointerStep(const Json& step, Engine& engine, FieldContext&) {
    const Json& kind = step["pointer"];
    auto phase = kind.is_string() ? phaseNamed(kind.get<std::string>()) : std::nullopt;
    if (!phase) return "\"down\", \"drag\" or \"up\", got " + kind.dump();
    const Json& at = step.contains("at") ? step["at"] : Json();
    if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number())
        return "\"at\": [x, y] in pixels, got " + at.dump();
    PointerEvent e;
    e.phase = *phase;
    e.position = {at[0].get<float>(), at[1].get<float>()};
    if (step.contains("finger")) {
        const Json& finger = step["finger"];
        if (!finger.is_number_integer() || finger.get<int>() < 1) return "\"finger\": a number from 1, got " + finger.dump();
        e.id = finger.get<int>();
    }
    engine.input().queuePointer(e);
    return {};
}

}  // namespace engine
