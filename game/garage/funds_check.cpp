/*
 * Looks up the buyer's own GameEconomy and compares one of its amounts, picked by member pointer,
 * with the price.
 */
#include "game/garage/funds_check.h"

#include <string>

#include "engine/core/engine.h"
#include "game/menus/dialogue.h"

namespace game {

GameEconomy* economyCovering(engine::Behaviour& buyer, const char* buyerType, int GameEconomy::*funds, int price,
                             const engine::ObjectRef& insufficient, const char* insufficientField) {
    auto* economy = buyer.object().getComponent<GameEconomy>();
    if (!economy) {
        buyer.engine().log().write(std::string(buyerType) + " on '" + buyer.object().path() + "' has no GameEconomy beside it");
        return nullptr;
    }
    // Funds equal to the price are enough. Nothing is deducted here; charging is left to the
    // caller.
    if (economy->*funds >= price) return economy;
    openDialogue(buyer, insufficient, insufficientField);
    return nullptr;
}

}  // namespace game
