/*
 * Adds the menu behaviours to the engine's type registry, through which a type can be found by its
 * registered name, as the ad facade lookup does with "Ads". A new menu behaviour needs both its
 * include and its add line here. PageKeys and LinkSettings are not added because they are plain
 * helpers, not behaviours.
 */
#include "game/menus/menus_types.h"

#include "engine/core/reflect.h"
#include "game/menus/dialogue.h"
#include "game/menus/exit_dialogue.h"
#include "game/menus/exit_game.h"
#include "game/menus/help_dialogue.h"
#include "game/menus/hide_dialogue_transition.h"
#include "game/menus/level_loader.h"
#include "game/menus/main_menu.h"
#include "game/menus/new_game.h"
#include "game/menus/player_name.h"
#include "game/menus/rate_us_dialogue.h"
#include "game/menus/selection_manager.h"
#include "game/menus/show_dialogue_transition.h"
#include "game/menus/skip_dialogue.h"
#include "game/menus/splash.h"

namespace game {

void registerMenusTypes() {
    engine::Registry& r = engine::registry();
    r.add<Dialogue>();
    r.add<ShowDialogueTransition>();
    r.add<HideDialogueTransition>();
    r.add<SkipDialogue>();
    r.add<SelectionManager>();
    r.add<Splash>();
    r.add<LevelLoader>();
    r.add<MainMenu>();
    r.add<NewGame>();
    r.add<PlayerName>();
    r.add<ExitDialogue>();
    r.add<ExitGame>();
    r.add<RateUsDialogue>();
    r.add<HelpDialogue>();
}

}  // namespace game
