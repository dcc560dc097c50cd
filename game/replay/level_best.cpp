/*
 * Fills the label from the preference store each time the component is enabled, so a newly stored
 * best appears on the next showing. Without a Text, nothing happens.
 */
#include "game/replay/level_best.h"

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/replay/best_times.h"

namespace game {

void LevelBest::onEnable() {
    auto* label = object().getComponent<engine::Text>();
    if (!label) return;
    auto best = BestTimes(engine().prefs()).best(level);
    label->text = best ? BestTimes::describe(*best) : "";
}

void LevelBest::reflect(engine::Reflect<LevelBest>& r) { r.field("level", &LevelBest::level); }

}  // namespace game
