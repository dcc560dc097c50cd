/*
 * Gives other components one shared way to the HUD and its show and hide calls. Instance finds the
 * manager in the scene and remembers it per engine; the calls then switch the referenced objects
 * on or off. At the start the parking bar is hidden at once and the rear view after a delay.
 */
#include "game/play/ui_manager.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

// The slot lives in the engine rather than in a static, so two engines never share a manager.
engine::ComponentRef<UIManager>& UIManager::instance(engine::Engine& engine) {
    return engine.global<engine::ComponentRef<UIManager>>();
}

UIManager* UIManager::Instance(engine::Engine& engine) {
    engine::ComponentRef<UIManager>& held = instance(engine);
    // Searches the scene only while the slot is empty. If no manager is found the result is null,
    // which callers must check, as RearViewSwitch does.
    if (!held) held.reset(engine.scene().findObjectOfType<UIManager>());
    return held.get();
}

namespace {
void setActiveIfSet(const engine::ObjectRef& ref, bool active) {
    // HUD parts the scene leaves unset are skipped, so callers need not know which ones exist.
    if (auto* o = ref.get()) o->setActive(active);
}
}  // namespace

void UIManager::ShowParkingProgress() { setActiveIfSet(parkingProgessBar, true); }
void UIManager::HideParkingProgress() { setActiveIfSet(parkingProgessBar, false); }
void UIManager::ShowRearView() { setActiveIfSet(rearView, true); }
void UIManager::HideRearView() { setActiveIfSet(rearView, false); }

void UIManager::start() {
    HideParkingProgress();
    // Leaves the rear view as the scene set it until a delay of 3 has passed. The string must
    // match the op name registered in reflect.
    invoke("HideRearView", 3);
}

void UIManager::reflect(engine::Reflect<UIManager>& r) {
    r.field("TimeText", &UIManager::TimeText)
        .field("currentHealthText", &UIManager::currentHealthText)
        .field("totalHealthText", &UIManager::totalHealthText)
        .field("parkingProgessBar", &UIManager::parkingProgessBar)
        .field("liftUpButton", &UIManager::liftUpButton)
        .field("liftDownButton", &UIManager::liftDownButton)
        .field("carSwitchButton", &UIManager::carSwitchButton)
        .field("rearView", &UIManager::rearView)
        .op("ShowParkingProgress", &UIManager::ShowParkingProgress)
        .op("HideParkingProgress", &UIManager::HideParkingProgress)
        .op("ShowRearView", &UIManager::ShowRearView)
        .op("HideRearView", &UIManager::HideRearView)
        .op("UpdateUI", &UIManager::UpdateUI);
}

}  // namespace game
