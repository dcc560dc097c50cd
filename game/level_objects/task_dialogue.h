// TaskDialogue: the HUD panel that announces a task. The labels change at the request;
// the panel comes up one scaled second later and goes five seconds after the request.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class Text;
}

namespace game {

class Task;

class TaskDialogue : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "TaskDialogue";
    static constexpr float kShowDelay = 1;
    static constexpr float kHideDelay = 5;

    engine::ObjectRef taskDialogue;
    engine::ComponentRef<engine::Text> title;
    engine::ComponentRef<engine::Text> content;

    void ShowTaskDialogue(Task* mTask);
    void Visible();
    void HideTaskDialogue();

    static void reflect(engine::Reflect<TaskDialogue>& r);
};

}  // namespace game
