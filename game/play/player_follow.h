// PlayerFollow: keeps its object over the active vehicle at its own height.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class GameManager;

class PlayerFollow : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "PlayerFollow";

    engine::ComponentRef<GameManager> GameManagerScript;
    engine::ObjectRef player;   // the vehicle, taken before the first frame

    void start() override;
    void update() override;
    static void reflect(engine::Reflect<PlayerFollow>& r);
};

}  // namespace game
