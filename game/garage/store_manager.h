// StoreManager: the gold store: 100 cash buy one gold, the remainder of an offer is spent
// without return (250 cash buy 2 gold).
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/garage/game_economy.h"

namespace game {

class StoreManager : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "StoreManager";
    static constexpr int kCashPerGold = 100;

    engine::ComponentRef<GameEconomy> gameEconomy;
    engine::ObjectRef InsufficientCashDialogue;

    void BuyGold(int Cash);

    static void reflect(engine::Reflect<StoreManager>& r);
};

}  // namespace game
