/*
 * Copies a Task's texts into the two labels and schedules the panel's show and hide as delayed
 * calls by method name. The strings given to invoke match the names registered in reflect.
 */
#include "game/level_objects/task_dialogue.h"

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/level_objects/task.h"

namespace game {

void TaskDialogue::ShowTaskDialogue(Task* mTask) {
    // A null task changes no label and schedules nothing.
    if (!mTask) {
        reportMissing("ShowTaskDialogue(mTask)");
        return;
    }
    // Each label is looked up separately, so a missing title does not keep the content from
    // changing.
    if (auto* t = need(title, "title")) t->text = mTask->taskName;
    if (auto* c = need(content, "content")) c->text = mTask->taskDescription;
    // Earlier requests keep their pending calls: a second request inside five seconds
    // is hidden with the first.
    invoke("Visible", kShowDelay);
    // Counted from the request, not from Visible: a single request keeps the panel up for 5 - 1 =
    // 4 scaled seconds.
    invoke("HideTaskDialogue", kHideDelay);
}

void TaskDialogue::Visible() {
    if (auto* panel = need(taskDialogue, "taskDialogue")) panel->setActive(true);
}

void TaskDialogue::HideTaskDialogue() {
    if (auto* panel = need(taskDialogue, "taskDialogue")) panel->setActive(false);
}

void TaskDialogue::reflect(engine::Reflect<TaskDialogue>& r) {
    r.field("taskDialogue", &TaskDialogue::taskDialogue)
        .field("title", &TaskDialogue::title)
        .field("content", &TaskDialogue::content)
        .op("ShowTaskDialogue", &TaskDialogue::ShowTaskDialogue)
        .op("Visible", &TaskDialogue::Visible)
        .op("HideTaskDialogue", &TaskDialogue::HideTaskDialogue);
}

}  // namespace game
