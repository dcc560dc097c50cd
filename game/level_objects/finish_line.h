// FinishLine: the vehicle collider tagged "Player" crossing it hides the vehicle (the
// collider's parent, or the collider's own object when it has none) and completes the level.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class GameManager;

class FinishLine : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "FinishLine";

    engine::ComponentRef<GameManager> gameManager;

    void onTriggerEnter(engine::Collider& other) override;
    static void reflect(engine::Reflect<FinishLine>& r);
};

}  // namespace game
