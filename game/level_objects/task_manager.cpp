/*
 * Announces tasks through the TaskDialogue and shortens taskList as they are completed. The list
 * supplies only the first announcement, in start; after that CompleteTask follows each task's own
 * nextTask link, not the list order.
 */
#include "game/level_objects/task_manager.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/level_objects/task.h"
#include "game/level_objects/task_dialogue.h"
#include "game/play/game_manager.h"

namespace game {

void TaskManager::start() {
    // Only the front entry is tried: if it is unset, later entries are not announced either.
    if (taskList.empty() || !taskList.front()) {
        engine().log().write("TaskManager on '" + object().path() + "' has no first task to announce");
        return;
    }
    ShowTask(taskList.front().get());
}

void TaskManager::ShowTask(Task* mTask) {
    if (auto* dialogue = need(taskDialogue, "taskDialogue")) dialogue->ShowTaskDialogue(mTask);
}

void TaskManager::CompleteTask(Task* mTask) {
    if (!mTask) {
        reportMissing("CompleteTask(mTask)");
        return;
    }
    // A task that is not switchable is just marked and unlisted, with no announcement. A
    // switchable one without a nextTask still has its object switched off.
    if (mTask->switchAbleTask) {
        mTask->object().setActive(false);
        if (Task* next = mTask->nextTask.get()) {
            next->object().setActive(true);
            ShowTask(next);
        }
    }
    mTask->isComplete = true;
    // Removes the first matching entry at most; completing a task that is not listed leaves the
    // list as it is.
    auto listed = std::find(taskList.begin(), taskList.end(), mTask);
    if (listed != taskList.end()) taskList.erase(listed);
}

void TaskManager::reflect(engine::Reflect<TaskManager>& r) {
    r.field("gameManager", &TaskManager::gameManager)
        .field("taskDialogue", &TaskManager::taskDialogue)
        .field("taskList", &TaskManager::taskList)
        .field("currentTask", &TaskManager::currentTask)
        .op("ShowTask", &TaskManager::ShowTask)
        .op("CompleteTask", &TaskManager::CompleteTask);
}

}  // namespace game
