// Task: one task of a level's chain, with the title and description the task panel shows.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/reflect.h"

namespace game {

class Task : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Task";

    std::string taskName;
    std::string taskDescription;
    engine::Event events;
    bool isComplete = false;
    bool switchAbleTask = false;        // completing it hides it and brings on nextTask
    engine::ComponentRef<Task> nextTask;
    int points = 0;
    int earning = 0;

    static void reflect(engine::Reflect<Task>& r);
};

}  // namespace game
