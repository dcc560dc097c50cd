/*
 * Binds a task's data fields to their reflected names. No operations are registered, so showing or
 * completing a task is up to code that holds the Task, such as TaskManager.
 */
#include "game/level_objects/task.h"

#include "engine/core/object.h"

namespace game {

void Task::reflect(engine::Reflect<Task>& r) {
    r.field("taskName", &Task::taskName)
        .field("taskDescription", &Task::taskDescription)
        .field("events", &Task::events)
        .field("isComplete", &Task::isComplete)
        .field("switchAbleTask", &Task::switchAbleTask)
        .field("nextTask", &Task::nextTask)
        .field("points", &Task::points)
        .field("earning", &Task::earning);
}

}  // namespace game
