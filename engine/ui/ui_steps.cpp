/*
 * Carries out the scenario steps that press controls and queue pointer events, and compares
 * positions. The two steps return an empty string on success, or else a phrase telling what was
 * wrong with the step. clickStep presses the control directly, past layout and pointer routing, so
 * an element drawn over it makes no difference. pointerStep only queues its event, which has no
 * effect until input is next handled.
 */
#include "engine/ui/ui_steps.h"

#include <limits>

#include "engine/core/engine.h"
#include "engine/core/scenario_core_steps.h"
#include "engine/core/step_values.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

namespace engine {

namespace {

// An unknown name gives nullopt, which the caller turns into a problem text.
std::optional<PointerEvent::Phase> phaseNamed(const std::string& name) {
    if (name == "down") return PointerEvent::Phase::Down;
    if (name == "drag") return PointerEvent::Phase::Drag;
    if (name == "up") return PointerEvent::Phase::Up;
    return std::nullopt;
}

}  // namespace

std::string clickStep(const Json& step, Engine& engine, FieldContext&) {
    const Json& given = step["click"];
    if (!given.is_string()) return "an object path, got " + jsonKind(given);
    // Written with or without the '@' of a reference, as the other steps take a path.
    std::string path = given.get<std::string>();
    if (path.starts_with('@')) path.erase(0, 1);
    std::string where = "'" + clipped(path) + "'";
    Object* object = engine.find(path);
    if (!object) return "a button at " + where + ", got no object";
    auto* button = object->getComponent<Button>();
    auto* toggle = object->getComponent<Toggle>();
    // With both on one object the Button wins. The cast gives the two branches a common type, and
    // control stays null when neither is there.
    Selectable* control = button ? static_cast<Selectable*>(button) : toggle;
    if (!control) return "a button at " + where + ", got an object without one";
    // Asked before isInteractable, which refuses inactive objects as well, so that the message can
    // tell the two cases apart.
    if (!object->activeInHierarchy()) return "an active button at " + where + ", got an inactive one";
    if (!control->isInteractable()) return "an interactable button at " + where + ", got one that is not";
    if (button) button->press();
    else toggle->press();
    return {};
}

std::string pointerStep(const Json& step, Engine& engine, FieldContext&) {
    StepValues v(step);
    auto phase = phaseNamed(v.text("pointer", "\"down\", \"drag\" or \"up\""));
    // This check and the one on "at" run only while v is ok, so a problem already found is not
    // followed by another.
    if (v.ok() && !phase) v.fail("pointer", "\"down\", \"drag\" or \"up\"");
    const Json& at = v.value("at");
    if (v.ok() && (!at.is_array() || at.size() != 2)) v.fail("at", "[x, y] in pixels");
    auto finger = v.whole("finger", 0, 1, std::numeric_limits<int>::max(), "a finger number");
    // Past this point phase holds a value and at has exactly two entries; the code below relies on
    // both.
    if (!v.ok()) return v.problem();
    // Pixels far off any screen are still somewhere: a float holds them.
    Json xy{{"x", at[0]}, {"y", at[1]}};
    // Giving the two array entries names lets the same StepValues checks cover them, including
    // entries that are not numbers.
    StepValues position(xy);
    constexpr double kFar = 1e9;
    PointerEvent e;
    e.phase = *phase;
    e.position = {static_cast<float>(position.number("x", -kFar, kFar, "pixels")),
                  static_cast<float>(position.number("y", -kFar, kFar, "pixels"))};
    if (!position.ok()) return "\"at\": " + position.problem();
    // Zero means that no finger was given, and the event then keeps its default id.
    if (finger > 0) e.id = static_cast<int>(finger);
    engine.input().queuePointer(e);
    return {};
}

// A UI object stands where its rectangle is anchored, as its scene file places it; any
// other object at its transform's position.
std::string expectPosition(const Json& e, Engine& engine, FieldContext&) {
    std::string problem;
    Object* o = stepObject(engine, e["position"], problem);
    if (!o) return problem;
    auto* rect = o->getComponent<RectTransform>();
    // anchoredPosition has no z, so (10, 20) is compared as (10, 20, 0).
    return compareVector(e, rect ? glm::vec3(rect->anchoredPosition, 0) : o->transform().position());
}

}  // namespace engine
