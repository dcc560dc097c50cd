/*
 * Passes the scene start on to the EnvironmentSetting it refers to; when need() gives null,
 * nothing is applied.
 */
#include "game/selection/weather_on_load.h"

namespace game {

void WeatherOnLoad::start() {
    if (auto* environment = need(environmentSetting, "environmentSetting")) environment->SetWeather();
}

void WeatherOnLoad::reflect(engine::Reflect<WeatherOnLoad>& r) {
    r.field("environmentSetting", &WeatherOnLoad::environmentSetting);
}

}  // namespace game
