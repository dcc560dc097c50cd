/*
 * Runs the fill as a coroutine that derived bars show and finish through draw and CarParked.
 */
#include "game/level_objects/fill_bar.h"

#include "engine/core/object.h"
#include "game/level_objects/task.h"
#include "game/play/game_manager.h"

namespace game {

void FillBar::ShowProgress(Task* mTask) {
    startRoutine(progressFunction());
    task.reset(mTask);
}

engine::Routine FillBar::progressFunction() {
    // The test comes before the step, so at 100 one more is added: from 0, draw gets 1 to 101, and
    // CarParked follows the wait after 101.
    while (barValue <= kFull) {
        barValue += 1;
        draw(barValue);
        co_await engine::waitSeconds(kStepSeconds);
    }
    CarParked();
}

void FillBar::onDisable() {
    stopAllRoutines();
    barValue = 0;
    draw(0);
}

void FillBar::reflect(engine::Reflect<FillBar>& r) {
    r.field("gameManager", &FillBar::gameManager)
        .field("task", &FillBar::task)
        .field("barValue", &FillBar::barValue)
        .op("ShowProgress", &FillBar::ShowProgress)
        .op("CarParked", &FillBar::CarParked);
}

}  // namespace game
