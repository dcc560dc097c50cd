// WeatherOnLoad: applies the stored weather once, when the level scene starts.
#pragma once
#include "engine/core/component.h"
#include "game/selection/environment_setting.h"

namespace game {

class WeatherOnLoad : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "WeatherOnLoad";

    engine::ComponentRef<EnvironmentSetting> environmentSetting;

    void start() override;

    static void reflect(engine::Reflect<WeatherOnLoad>& r);
};

}  // namespace game
