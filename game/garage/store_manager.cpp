/*
 * Trades cash for gold through the GameEconomy, or opens a dialogue when the cash falls short.
 */
#include "game/garage/store_manager.h"

#include "game/menus/dialogue.h"

namespace game {

void StoreManager::BuyGold(int Cash) {
    auto* economy = need(gameEconomy, "gameEconomy");
    if (!economy) return;
    // Cash equal to the offer is enough: 300 offered out of 300 goes through and adds 3 gold.
    if (economy->Earning < Cash) {
        openDialogue(*this, InsufficientCashDialogue, "InsufficientCashDialogue");
        return;
    }
    economy->SubtractEarning(Cash);
    economy->AddGold(Cash / kCashPerGold);
}

void StoreManager::reflect(engine::Reflect<StoreManager>& r) {
    r.field("gameEconomy", &StoreManager::gameEconomy)
        .field("InsufficientCashDialogue", &StoreManager::InsufficientCashDialogue)
        .op("BuyGold", &StoreManager::BuyGold);
}

}  // namespace game
