/*
 * Settles a finished level in one pass and shows the result. ShowDialogue works out the time
 * taken, lets showOutcome choose the panel, sound and pay, banks the total, then starts the labels
 * counting. The steps share the private figures, so their order matters: the bonus reads the time,
 * the total reads earning and bonus, and the labels read them all. Progress is kept in the
 * engine's prefs, the money goes to the economy.
 */
#include "game/play/level_complete_dialogue.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/garage/game_economy.h"
#include "game/play/countdown.h"
#include "game/play/game_manager.h"
#include "game/play/level_manager.h"
#include "game/widgets/text_count_effect.h"

namespace game {

namespace {

// An unset reference is skipped, so a scene may leave out either outcome panel.
void setActive(const engine::ObjectRef& ref, bool active) {
    if (auto* o = ref.get()) o->setActive(active);
}

// Pay figures wrap in 32 bits, as the stored currencies do, rather than overflowing.
int wrapped(std::int64_t value) { return static_cast<int>(static_cast<std::int32_t>(value)); }

}  // namespace

// Each call pays the total into the economy again, so call it once per result. A null level skips
// the outcome and the level number, and the pay figures keep whatever the fields already held.
void LevelCompleteDialogue::ShowDialogue(LevelManager* level) {
    if (auto* root = need(dialogue, "dialogue")) root->setActive(true);
    // Must come before showOutcome, which multiplies this value into the bonus.
    time = secondsTaken();
    if (level) showOutcome(*level);
    // Widening before the addition keeps the sum itself from overflowing; only wrapped brings it
    // back to 32 bits.
    total = wrapped(std::int64_t{earning} + bonus);
    if (auto* economy = need(gameEconomy, "gameEconomy")) economy->AddEarning(total);
    // Minutes and seconds are one figure split over two labels, so they are filled only when both
    // exist: 135 seconds shows as 2 and 15.
    if (timeMinText && timeSecText) {
        countUp(timeMinText.get(), time / 60);
        countUp(timeSecText.get(), time % 60);
    }
    // The level number is written directly, as it is a name rather than an amount to count up.
    if (auto* label = levelNoText.get(); label && level) label->text = std::to_string(level->levelNo);
    countUp(earningText.get(), earning);
    countUp(bonusText.get(), bonus);
    countUp(totalText.get(), total);
}

// Whole seconds of the limit minus whole seconds left: the whole limit at time-up.
int LevelCompleteDialogue::secondsTaken() {
    // Reads the manager's current level, not the one passed to ShowDialogue. A limit of 120 with
    // 45 left gives 75; without a manager or level the time counts as 0.
    auto* gm = need(gameManager, "gameManager");
    auto* level = gm ? gm->levelManager.get() : nullptr;
    if (!level) return 0;
    return wholeSeconds(level->levelTotalTime) - wholeSeconds(gm->time);
}

void LevelCompleteDialogue::showOutcome(LevelManager& level) {
    switch (level.levelStatus) {
        case LevelManager::LevelStatus::TimeUp:
        // Running out of time and failing share one panel and sound, and both clear the pay, so
        // the total added to the economy is 0.
        case LevelManager::LevelStatus::Fail:
            setActive(levelFailObj, true);
            earning = 0;
            bonus = 0;
            if (auto* sound = need(levelFailSound, "levelFailSound")) sound->play();
            break;
        case LevelManager::LevelStatus::Complete:
            setActive(levelCompleteObj, true);
            earning = level.levelClearEarning;
            // The time is widened to 64 bits before the random factor is applied, so a large
            // product wraps in a defined way. A time of 75 with a draw of 2 gives 150.
            bonus = wrapped(std::int64_t{time} * engine().random().range(1, 3));
            if (auto* sound = need(levelCompleteSound, "levelCompleteSound")) sound->play();
            unlockNextLevel();
            break;
        // Playing and Locked are not results: no panel opens, no sound plays and the figures stay
        // as they were.
        default:
            break;
    }
}

// Completing the highest unlocked level unlocks one more, never past the level count.
void LevelCompleteDialogue::unlockNextLevel() {
    engine::Prefs& prefs = engine().prefs();
    int played = prefs.getInt("Level", 0);
    int unlocked = prefs.getInt("UnlockedLevels", 1);
    auto* gm = gameManager.get();
    int levels = gm ? static_cast<int>(gm->Levels.size()) : 0;
    // With ten levels and 3 unlocked, finishing level 3 stores 4, while replaying level 2 changes
    // nothing. A stored level of 10 fails the first test, and so does any level when there is no
    // manager, since the count is then 0.
    if (played < levels && played >= unlocked) prefs.setInt("UnlockedLevels", unlocked + 1);
}

// A glide to 0 removes itself at once, so the label keeps its scene text.
void LevelCompleteDialogue::countUp(engine::Text* label, int value) {
    // Labels are optional; a missing one drops its figure from the screen without affecting the
    // pay, which is settled before any counting starts.
    if (!label) return;
    label->object().addComponent<TextCountEffect>().ShowNumberCount(static_cast<float>(value));
}

void LevelCompleteDialogue::reflect(engine::Reflect<LevelCompleteDialogue>& r) {
    r.field("gameManager", &LevelCompleteDialogue::gameManager)
        .field("gameEconomy", &LevelCompleteDialogue::gameEconomy)
        .field("levelManager", &LevelCompleteDialogue::levelManager)
        .field("dialogue", &LevelCompleteDialogue::dialogue)
        .field("levelCompleteSound", &LevelCompleteDialogue::levelCompleteSound)
        .field("levelFailSound", &LevelCompleteDialogue::levelFailSound)
        .field("coinCounterSound", &LevelCompleteDialogue::coinCounterSound)
        .field("levelCompleteObj", &LevelCompleteDialogue::levelCompleteObj)
        .field("levelFailObj", &LevelCompleteDialogue::levelFailObj)
        .field("TitleText", &LevelCompleteDialogue::TitleText)
        .field("levelNoText", &LevelCompleteDialogue::levelNoText)
        .field("timeText", &LevelCompleteDialogue::timeText)
        .field("timeMinText", &LevelCompleteDialogue::timeMinText)
        .field("timeSecText", &LevelCompleteDialogue::timeSecText)
        .field("earningText", &LevelCompleteDialogue::earningText)
        .field("bonusText", &LevelCompleteDialogue::bonusText)
        .field("totalText", &LevelCompleteDialogue::totalText)
        .field("time", &LevelCompleteDialogue::time)
        .field("earning", &LevelCompleteDialogue::earning)
        .field("coins", &LevelCompleteDialogue::coins)
        .field("bonus", &LevelCompleteDialogue::bonus)
        .field("total", &LevelCompleteDialogue::total)
        .op("ShowDialogue", &LevelCompleteDialogue::ShowDialogue);
}

}  // namespace game
