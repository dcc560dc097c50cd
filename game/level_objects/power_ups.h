// PowerUps: a pick-up. A collider tagged `tagName` entering it collects it: a coin pays one
// point into the level's economy and plays its sound; every kind then hides the pick-up.
#pragma once
#include <span>

#include "game/level_objects/tagged_volume.h"

namespace engine {
class AudioSource;
}

namespace game {

class GameEconomy;

class PowerUps : public TaggedVolume {
public:
    static constexpr const char* kTypeName = "PowerUps";
    enum class PowerUp { coin = 0, fuel = 1, boost = 2, repair = 3 };

    PowerUp bonus = PowerUp::coin;
    engine::ComponentRef<GameEconomy> gameEconomy;
    engine::ComponentRef<engine::AudioSource> CoinSound;
    engine::ComponentRef<engine::AudioSource> FuelSound;
    engine::ComponentRef<engine::AudioSource> BoostSound;
    engine::ComponentRef<engine::AudioSource> RepairSound;

    static void reflect(engine::Reflect<PowerUps>& r);

protected:
    void touched() override;
};

std::span<const engine::EnumName> enumNames(PowerUps::PowerUp);

}  // namespace game
