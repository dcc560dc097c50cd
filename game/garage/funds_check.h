// Funds check of the garage's confirmed purchases (a vehicle for cash, an upgrade for gold):
// checked before anything is bought, since buying first and then failing to charge would
// give the vehicle or the upgrade away.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/garage/game_economy.h"

namespace game {

// The GameEconomy beside `buyer` when its `funds` cover `price`. Otherwise null, and the
// `insufficient` dialogue (the buyer's field of that name) opens; with no economy beside
// the buyer, one log line naming `buyerType` instead.
GameEconomy* economyCovering(engine::Behaviour& buyer, const char* buyerType, int GameEconomy::*funds, int price,
                             const engine::ObjectRef& insufficient, const char* insufficientField);

}  // namespace game
