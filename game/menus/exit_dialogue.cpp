/*
 * Polls Escape each frame and switches the dialogue object on and off directly, with no
 * transition. The buttons reach the same methods through the ops in reflect, and Exit ends the
 * program.
 */
#include "game/menus/exit_dialogue.h"

#include "engine/core/engine.h"
#include "game/ads/ads.h"
#include "game/ads/vela_ads.h"

namespace game {

void ExitDialogue::update() {
    if (keys_.released(engine(), engine::KeyCode::Escape)) ShowExitDialogue();
}

void ExitDialogue::ShowExitDialogue() {
    if (auto* dialogue = need(Dialogue, "Dialogue")) dialogue->setActive(true);
    // Not tied to the lookup above: the ad is requested even when the Dialogue field is unset, and
    // skipped when no live ad object is returned.
    if (VelaAds* vela = Ads::liveVela(engine())) vela->ShowInterstitial();
}

void ExitDialogue::HideExitDialogue() {
    if (auto* dialogue = need(Dialogue, "Dialogue")) dialogue->setActive(false);
}

void ExitDialogue::Exit() { engine().quit(); }

void ExitDialogue::reflect(engine::Reflect<ExitDialogue>& r) {
    r.field("Dialogue", &ExitDialogue::Dialogue)
        .op("ShowExitDialogue", &ExitDialogue::ShowExitDialogue)
        .op("HideExitDialogue", &ExitDialogue::HideExitDialogue)
        .op("No", &ExitDialogue::No)
        .op("Exit", &ExitDialogue::Exit);
}

}  // namespace game
