/*
 * Applies the effect of a pick-up when the TaggedVolume base reports a touch, then deactivates the
 * object.
 */
#include "game/level_objects/power_ups.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "game/garage/game_economy.h"

namespace game {

namespace {
// The numbers must match the PowerUp values.
constexpr engine::EnumName kPowerUps[] = {{"coin", 0}, {"fuel", 1}, {"boost", 2}, {"repair", 3}};
}

std::span<const engine::EnumName> enumNames(PowerUps::PowerUp) { return kPowerUps; }

void PowerUps::touched() {
    if (bonus == PowerUp::coin) {
        // Economy and sound are checked separately, so a missing one does not stop the other.
        if (auto* economy = need(gameEconomy, "gameEconomy")) economy->AddTempPoints(1);
        if (auto* sound = need(CoinSound, "CoinSound")) sound->play();
    }
    // Outside the coin branch, so it runs for all kinds.
    object().setActive(false);
}

void PowerUps::reflect(engine::Reflect<PowerUps>& r) {
    r.base<TaggedVolume>()
        .field("bonus", &PowerUps::bonus)
        .field("gameEconomy", &PowerUps::gameEconomy)
        .field("CoinSound", &PowerUps::CoinSound)
        .field("FuelSound", &PowerUps::FuelSound)
        .field("BoostSound", &PowerUps::BoostSound)
        .field("RepairSound", &PowerUps::RepairSound);
}

}  // namespace game
