// MoveWithPlayer: puts its object on the active vehicle's position after each frame's moves.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class GameManager;

class MoveWithPlayer : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "MoveWithPlayer";

    engine::ComponentRef<GameManager> gameManager;

    void lateUpdate() override;
    static void reflect(engine::Reflect<MoveWithPlayer>& r);
};

}  // namespace game
