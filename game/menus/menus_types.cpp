#include "game/menus/menus_types.h"

#include "engine/core/reflect.h"
#include "game/menus/dialogue.h"
#include "game/menus/hide_dialogue_transition.h"
#include "game/menus/level_loader.h"
#include "game/menus/main_menu.h"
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
}

}  // namespace game
