/*
 * A single function hands the selection components, from Level to SelectedLevelTint, to the
 * registry that engine::registry() returns. Each type is named as a template argument, so a new
 * component needs its header included here as well as an add line of its own.
 */
#include "game/selection/selection_types.h"

#include "engine/core/reflect.h"
#include "game/selection/environment_setting.h"
#include "game/selection/level.h"
#include "game/selection/level_selection.h"
#include "game/selection/levels_page_controller.h"
#include "game/selection/mode_selection.h"
#include "game/selection/page_script.h"
#include "game/selection/selected_level_tint.h"
#include "game/selection/set_bike_textures.h"
#include "game/selection/set_textures.h"
#include "game/selection/weather_on_load.h"

namespace game {

void registerSelectionTypes() {
    engine::Registry& r = engine::registry();
    r.add<Level>();
    r.add<LevelSelection>();
    r.add<LevelsPageController>();
    r.add<PageScript>();
    r.add<ModeSelection>();
    r.add<EnvironmentSetting>();
    r.add<SetTextures>();
    r.add<SetBikeTextures>();
    r.add<WeatherOnLoad>();
    r.add<SelectedLevelTint>();
}

}  // namespace game
