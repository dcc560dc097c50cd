#include "game/play/time_manager.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/play/game_manager.h"

namespace game {

void TimeManager::DoSlowMotion() {
    engine::Time& time = engine().time();
    time.setTimeScale(SlowDownFactor);
    time.setFixedDeltaTime(time.timeScale * kBaseFixedStep);
}

void TimeManager::start() { gameManager_.reset(engine().scene().findObjectOfType<GameManager>()); }

void TimeManager::update() {
    // The ramp would lift the pause's time scale of 0 back to 1 within seconds: a paused
    // game stays paused.
    if (GameManager* manager = gameManager_.get(); manager && manager->gamePause) return;
    engine::Time& time = engine().time();
    // A length of zero (bad scene data) recovers at once instead of dividing by zero.
    float raised = SlowDownLength > 0 ? time.timeScale + (1 / SlowDownLength) * time.unscaledDeltaTime : 1.0f;
    time.setTimeScale(std::clamp(raised, 0.0f, 1.0f));
}

void TimeManager::reflect(engine::Reflect<TimeManager>& r) {
    r.field("SlowDownFactor", &TimeManager::SlowDownFactor)
        .field("SlowDownLength", &TimeManager::SlowDownLength)
        .op("DoSlowMotion", &TimeManager::DoSlowMotion);
}

}  // namespace game
