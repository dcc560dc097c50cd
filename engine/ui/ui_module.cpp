/*
 * Connects the UI to the rest of the engine. registerUiTypes fills tables that are reached without
 * an Engine, while installUi gives one particular engine its UiSystem.
 */
#include "engine/ui/ui_module.h"

#include "engine/core/engine.h"
#include "engine/core/scenario_steps.h"
#include "engine/core/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/escape_action.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/portrait_rect.h"
#include "engine/ui/press_feedback.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_steps.h"
#include "engine/ui/ui_system.h"

namespace engine {

void registerUiTypes() {
    Registry& r = registry();
    r.add<Canvas>();
    r.add<RectTransform>();
    r.add<Image>();
    r.add<EscapeAction>();
    r.add<Text>();
    r.add<Button>();
    r.add<Toggle>();
    r.add<ToggleGroup>();
    r.add<Slider>();
    r.add<Scrollbar>();
    r.add<InputField>();
    r.add<CanvasGroup>();
    r.add<EventTrigger>();
    r.add<PressFeedback>();
    r.add<PortraitRect>();
    // Hands the "rect" key of an object in a scene file to applyRect.
    addObjectKey("rect", applyRect);
    // The step functions read their main value under these same names, as clickStep does with
    // step["click"], so a name has to change in both places.
    scenarioSteps().addStep("click", clickStep);
    scenarioSteps().addStep("pointer", pointerStep);
    scenarioSteps().addExpect("position", expectPosition);
}

void installUi(Engine& engine) {
    // A second call finds the system already there and adds nothing, so input is not handled
    // twice.
    if (!engine.system<UiSystem>()) engine.addSystem(std::make_unique<UiSystem>());
}

}  // namespace engine
