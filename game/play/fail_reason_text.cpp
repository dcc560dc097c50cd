/*
 * Fills the label when the panel is enabled, so the outcome and the vehicle's recorded reason must
 * be in place before the panel is shown.
 */
#include "game/play/fail_reason_text.h"

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "engine/vehicle/car_controller.h"
#include "game/level_objects/fail_reasons.h"
#include "game/play/driven_car.h"
#include "game/play/game_manager.h"

namespace game {

// The car driven at the end first (a car taken over may have hit it), then the player's own.
std::string FailReasonText::reason(GameManager& gm) {
    auto* level = gm.levelManager.get();
    // Time-up comes first, so a reason left on a car cannot hide it.
    if (level && level->levelStatus == LevelManager::LevelStatus::TimeUp) return kOutOfTime;
    engine::CarController* driven = drivenCar(engine(), gm);
    // Both entries can be the same object, which merely repeats the look-up; a null entry, a
    // missing FailReasons or an empty reason moves on to the next.
    for (engine::Object* car : {driven ? &driven->object() : nullptr, gm.vehicle.get()}) {
        auto* reasons = car ? car->getComponent<FailReasons>() : nullptr;
        if (reasons && !reasons->reason.empty()) return reasons->reason;
    }
    return kFailed;
}

void FailReasonText::onEnable() {
    auto* gm = need(gameManager, "gameManager");
    auto* text = need(label, "label");
    if (gm && text) text->text = reason(*gm);
}

void FailReasonText::reflect(engine::Reflect<FailReasonText>& r) {
    r.field("gameManager", &FailReasonText::gameManager).field("label", &FailReasonText::label);
}

}  // namespace game
