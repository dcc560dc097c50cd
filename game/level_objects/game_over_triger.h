// GameOverTriger: a fail trigger; a collider tagged "GameOver" entering it fails the level.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class GameManager;

class GameOverTriger : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "GameOverTriger";

    engine::ComponentRef<GameManager> gameManager;

    void onTriggerEnter(engine::Collider& other) override;
    static void reflect(engine::Reflect<GameOverTriger>& r);
};

}  // namespace game
