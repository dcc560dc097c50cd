/*
 * Decides at start, from two stored numbers, whether to open the rating dialogue, and sends the
 * link operations to addresses from LinkSettings. Showing and hiding both go through setShown,
 * which switches the dialogue object and stores nothing, so of the methods here only RateUS ends
 * the automatic opening.
 */
#include "game/menus/rate_us_dialogue.h"

#include "engine/core/engine.h"
#include "game/menus/link_settings.h"

namespace game {

void RateUsDialogue::start() {
    engine::Prefs& prefs = engine().prefs();
    // Level 3 stays quiet; level 4 opens the dialogue while RateUs is 0 and no longer once it is
    // 1. A missing level counts as 0 and so fails the first test.
    if (prefs.getInt("Level", 0) >= kFirstLevelAsked && prefs.getInt("RateUs", 0) == 0) ShowRateUsDialogue();
}

void RateUsDialogue::setShown(bool shown) {
    if (auto* o = need(dialogue, "dialogue")) o->setActive(shown);
}

void RateUsDialogue::ShowRateUsDialogue() { setShown(true); }
void RateUsDialogue::HideRateUsDialogue() { setShown(false); }

void RateUsDialogue::RateUS() {
    engine().openAddress(LinkSettings::of(engine()).ownStorePage());
    // Set whatever became of the page: the press is what counts, not a rating given.
    engine().prefs().setInt("RateUs", 1);
}

void RateUsDialogue::ShowPrivacyPolicy() { engine().openAddress(LinkSettings::of(engine()).privacyPolicy); }
void RateUsDialogue::ShowMoreGames() { engine().openAddress(LinkSettings::of(engine()).developerPage); }

void RateUsDialogue::reflect(engine::Reflect<RateUsDialogue>& r) {
    r.field("dialogue", &RateUsDialogue::dialogue)
        .op("ShowRateUsDialogue", &RateUsDialogue::ShowRateUsDialogue)
        .op("HideRateUsDialogue", &RateUsDialogue::HideRateUsDialogue)
        .op("NotNow", &RateUsDialogue::NotNow)
        .op("RateUS", &RateUsDialogue::RateUS)
        .op("ShowPrivacyPolicy", &RateUsDialogue::ShowPrivacyPolicy)
        .op("ShowMoreGames", &RateUsDialogue::ShowMoreGames);
}

}  // namespace game
