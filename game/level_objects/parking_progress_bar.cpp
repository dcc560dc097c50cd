/*
 * Runs the inherited fill routine whenever the bar is enabled, and reports its end to the game
 * manager.
 */
#include "game/level_objects/parking_progress_bar.h"

#include "engine/core/object.h"
#include "game/play/game_manager.h"
#include "game/widgets/i_bar.h"

namespace game {

void ParkingProgressBar::onEnable() { startRoutine(progressFunction()); }

void ParkingProgressBar::draw(float value) {
    // Values above kFull are skipped, so the widget keeps the last value drawn before them.
    if (value > kFull) return;
    if (auto* bar = need(progressBar, "progressBar")) bar->CurrentValue(value);
}

void ParkingProgressBar::CarParked() {
    if (auto* gm = need(gameManager, "gameManager")) gm->levelComplete = true;
    // Hiding comes last and also happens without a game manager.
    object().setActive(false);
}

void ParkingProgressBar::reflect(engine::Reflect<ParkingProgressBar>& r) {
    r.base<FillBar>().field("progressBar", &ParkingProgressBar::progressBar);
}

}  // namespace game
