/*
 * Enters the play component types in the engine's registry, all from one function. The includes
 * above are needed because each add is instantiated with the class itself, for which the forward
 * declarations used in the other headers would not be enough. A new play component therefore needs
 * two edits here: its include and its add line.
 */
#include "game/play/play_types.h"

#include "engine/core/reflect.h"
#include "game/play/camera_handler.h"
#include "game/play/camera_rotate.h"
#include "game/play/camera_views.h"
#include "game/play/click_sounds.h"
#include "game/play/countdown_tint.h"
#include "game/play/engine_sound.h"
#include "game/play/fail_reason_text.h"
#include "game/play/game_manager.h"
#include "game/play/game_over.h"
#include "game/play/game_over_stars.h"
#include "game/play/health_hearts.h"
#include "game/play/level_complete_dialogue.h"
#include "game/play/level_manager.h"
#include "game/play/move_with_player.h"
#include "game/play/player_follow.h"
#include "game/play/rear_view_switch.h"
#include "game/play/show_motion.h"
#include "game/play/speed_readout.h"
#include "game/play/stars_fx.h"
#include "game/play/time_manager.h"
#include "game/play/ui_manager.h"

namespace game {

void registerPlayTypes() {
    // Held by reference so that the entries land in the registry the engine hands out, not in a
    // local copy.
    auto& r = engine::registry();
    r.add<LevelManager>();
    r.add<GameManager>();
    r.add<LevelCompleteDialogue>();
    r.add<GameOver>();
    r.add<GameOverStars>();
    r.add<StarsFX>();
    r.add<CameraHandler>();
    r.add<TimeManager>();
    r.add<ShowMotion>();
    r.add<CameraRotate>();
    r.add<PlayerFollow>();
    r.add<MoveWithPlayer>();
    r.add<UIManager>();
    r.add<SpeedReadout>();
    r.add<HealthHearts>();
    r.add<CountdownTint>();
    r.add<RearViewSwitch>();
    r.add<CameraViews>();
    r.add<ClickSounds>();
    r.add<EngineSound>();
    r.add<FailReasonText>();
}

}  // namespace game
