// FillBar: the fill shared by the parking and task progress bars.
//
// The fill is a routine: add 1 to barValue, draw it, wait 0.03 scaled seconds, and again
// until the value passes 100, then CarParked. A wait ends on the first frame at or past
// 0.03 s, so at 60 fps each step takes two frames and a full fill 101 x 1/30 s (about
// 3.37 s). ShowProgress during a fill starts a second routine on the same value, which
// then fills twice as fast; the first routine to pass 100 ends both by hiding the bar.
// Hiding the bar ends its routines and puts the value and the drawn bar back to 0.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/routine.h"

namespace game {

class GameManager;
class Task;

class FillBar : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "FillBar";
    static constexpr float kStepSeconds = 0.03f;
    static constexpr float kFull = 100;

    engine::ComponentRef<GameManager> gameManager;
    engine::ComponentRef<Task> task;   // kept for the level data; nothing reads it

    void ShowProgress(Task* mTask);
    engine::Routine progressFunction();
    virtual void CarParked() = 0;

    void onDisable() override;
    static void reflect(engine::Reflect<FillBar>& r);

protected:
    virtual void draw(float value) = 0;   // each new value of the fill, and 0 on reset

    float barValue = 0;
};

}  // namespace game
