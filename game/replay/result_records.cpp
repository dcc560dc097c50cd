/*
 * Fills the result panel once, in the first late update that finds the level no longer playing. A
 * completed run is graded, offered to the stored best times and, if it wins, kept through the
 * recorder; the labels are then set for any outcome. The recorder has to end the run first, as
 * keepAsBest() saves the replay system's last run.
 */
#include "game/replay/result_records.h"

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/play/game_manager.h"
#include "game/replay/best_times.h"
#include "game/replay/level_grade.h"
#include "game/replay/run_recorder.h"

namespace game {

void ResultRecords::lateUpdate() {
    auto* gm = need(gameManager, "gameManager");
    auto* level = gm ? gm->levelManager.get() : nullptr;
    if (shown_ || !level || level->levelStatus == LevelManager::LevelStatus::Playing) return;
    shown_ = true;
    BestTimes times(engine().prefs());
    bool isNew = false;
    std::string grade;
    if (level->levelStatus == LevelManager::LevelStatus::Complete) {
        // The game's time counts down: 60 s in total with 12.5 s left is a run of 47.5 s.
        float seconds = level->levelTotalTime - gm->time;
        auto* levelGrade = level->object().getComponent<LevelGrade>();
        int stars = levelGrade ? levelGrade->stars(seconds) : 1;
        grade = BestTimes::stars(stars);
        auto* run = need(recorder, "recorder");
        if (run && !run->replaying()) isNew = times.offer(gm->levelNo, seconds, stars);
        if (isNew) run->keepAsBest();
    }
    if (auto* label = gradeText.get()) label->text = grade;
    // Read after the offer, so a new best is already the time shown.
    auto best = times.best(gm->levelNo);
    if (auto* label = bestText.get()) label->text = best ? "Best " + BestTimes::describe(*best) : "";
    if (auto* badge = newBest.get()) badge->setActive(isNew);
}

void ResultRecords::reflect(engine::Reflect<ResultRecords>& r) {
    r.field("gameManager", &ResultRecords::gameManager)
        .field("recorder", &ResultRecords::recorder)
        .field("newBest", &ResultRecords::newBest)
        .field("gradeText", &ResultRecords::gradeText)
        .field("bestText", &ResultRecords::bestText);
}

}  // namespace game
