// TimeManager: slow motion. DoSlowMotion drops the time scale to SlowDownFactor; each frame
// the scale climbs back toward 1 in unscaled time, so the recovery is not slowed by itself.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class GameManager;

class TimeManager : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "TimeManager";
    static constexpr float kBaseFixedStep = 0.02f;   // physics step at time scale 1

    float SlowDownFactor = 0.05f;
    float SlowDownLength = 2;   // unscaled seconds from time scale 0 back to 1

    void DoSlowMotion();

    void start() override;
    void update() override;
    static void reflect(engine::Reflect<TimeManager>& r);

private:
    engine::ComponentRef<GameManager> gameManager_;   // whose pause the ramp leaves alone
};

}  // namespace game
