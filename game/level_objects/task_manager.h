// TaskManager: the level's chain of tasks. Announces the first open task before the first
// frame; completing a switchable task retires its object and brings on the next one.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class GameManager;
class Task;
class TaskDialogue;

class TaskManager : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "TaskManager";

    engine::ComponentRef<GameManager> gameManager;
    engine::ComponentRef<TaskDialogue> taskDialogue;
    std::vector<engine::ComponentRef<Task>> taskList;   // the open tasks, in order
    engine::ComponentRef<Task> currentTask;

    void ShowTask(Task* mTask);
    void CompleteTask(Task* mTask);

    void start() override;
    static void reflect(engine::Reflect<TaskManager>& r);
};

}  // namespace game
