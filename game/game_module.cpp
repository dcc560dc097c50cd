/*
 * Gathers the game's start-up in two steps: one calls the type registration of each game folder
 * that has one, the other adds the replay system to a given engine. The first takes no engine,
 * while the second works per engine.
 */
#include "game/game_module.h"

#include "engine/core/engine.h"
#include "game/ads/ads_types.h"
#include "game/aids/aids_types.h"
#include "game/autopilot/autopilot_types.h"
#include "game/controls/controls_types.h"
#include "game/garage/garage_types.h"
#include "game/level_objects/level_objects_types.h"
#include "game/menus/menus_types.h"
#include "game/play/play_types.h"
#include "game/replay/replay_system.h"
#include "game/replay/replay_types.h"
#include "game/selection/selection_types.h"
#include "game/widgets/widgets_types.h"

namespace game {

void registerGameTypes() {
    registerWidgetsTypes();
    registerMenusTypes();
    registerPlayTypes();
    registerControlsTypes();
    registerLevelObjectsTypes();
    registerGarageTypes();
    registerSelectionTypes();
    registerAdsTypes();
    registerAutopilotTypes();
    registerReplayTypes();
    registerAidsTypes();
}

void installGame(engine::Engine& engine) {
    // The look-up first makes a repeated call harmless: an engine that has a ReplaySystem keeps
    // it.
    if (!engine.system<ReplaySystem>()) engine.addSystem(std::make_unique<ReplaySystem>(engine));
}

}  // namespace game
