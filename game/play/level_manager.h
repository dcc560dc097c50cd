// LevelManager: the data of one level, on the level's root object: time limit, pay, health,
// where the vehicle starts, what the intro camera circles, and the outcome of the run.
#pragma once
#include <span>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class LevelManager : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "LevelManager";
    enum class LevelStatus { Playing = 0, Complete = 1, Fail = 2, TimeUp = 3, Locked = 4 };

    LevelStatus levelStatus = LevelStatus::Playing;
    int levelNo = 0;
    engine::ObjectRef spawnPoint;
    engine::ObjectRef levelCameraTarget;
    float levelTotalTime = 0;
    int levelClearEarning = 0;
    int playerCurrentHealth = 0;
    int playerTotalHealth = 0;

    void start() override;   // full health
    static void reflect(engine::Reflect<LevelManager>& r);
};

std::span<const engine::EnumName> enumNames(LevelManager::LevelStatus);

}  // namespace game
