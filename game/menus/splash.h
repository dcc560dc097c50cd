// Splash: the first scene's behaviour; loads the menu scene behind the loading bar.
#pragma once
#include "engine/core/component.h"
#include "game/menus/level_loader.h"

namespace game {

class Splash : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Splash";

    engine::ComponentRef<LevelLoader> levelLoader;

    void start() override;
    static void reflect(engine::Reflect<Splash>& r);
};

}  // namespace game
