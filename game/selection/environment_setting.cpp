/*
 * Reads the "Weather" preference and turns it into changes to the sky, the particles and the lit
 * or hidden objects of the scene. The branches apply their own changes and reset none made by
 * another, so the result also depends on the state the scene was in before the call.
 */
#include "game/selection/environment_setting.h"

#include "engine/core/engine.h"
#include "engine/render/skybox.h"
#include "game/play/game_manager.h"
#include "game/selection/scene_sky.h"
#include "game/widgets/segments.h"

namespace game {

void EnvironmentSetting::SetWeather() {
    engine().log().write("Inside Weather Function");
    std::string weather = engine().prefs().getString("Weather", "Sunny");
    // The match is exact and case-sensitive: "sunny" would fit no branch, while a preference that
    // was never stored reads as "Sunny".
    if (weather == "Sunny") {
        engine().log().write("Set Day Skybox");
        setSceneSky(*this, daySkybox);
    } else if (weather == "Night") {
        setSceneSky(*this, nightSkybox);
        lightTheNight();
    } else if (weather == "Raining") {
        if (auto* rain = need(rainParticles, "rainParticles")) rain->setActive(true);
        // Outside the test on the particles, so the dry ground is hidden even when no rain object
        // was found.
        setAllActive(dryGround, false);
    } else if (weather == "Snow") {
        if (auto* snow = need(snowParticles, "snowParticles")) snow->setActive(true);
        setAllActive(dryGround, false);
    }
}

void EnvironmentSetting::lightTheNight() {
    // The sun and the Skybox are each optional here; without them the night lights still come on.
    if (auto* light = sun.get()) light->intensity = nightSunIntensity;
    if (auto* sky = engine::Skybox::main(engine())) sky->ambientColor = nightAmbientColor;
    setAllActive(nightLights, true);
}

void EnvironmentSetting::reflect(engine::Reflect<EnvironmentSetting>& r) {
    r.field("gameManager", &EnvironmentSetting::gameManager)
        .field("rainParticles", &EnvironmentSetting::rainParticles)
        .field("snowParticles", &EnvironmentSetting::snowParticles)
        .field("daySkybox", &EnvironmentSetting::daySkybox)
        .field("nightSkybox", &EnvironmentSetting::nightSkybox)
        .field("sun", &EnvironmentSetting::sun)
        .field("nightSunIntensity", &EnvironmentSetting::nightSunIntensity)
        .field("nightAmbientColor", &EnvironmentSetting::nightAmbientColor)
        .field("nightLights", &EnvironmentSetting::nightLights)
        .field("dryGround", &EnvironmentSetting::dryGround)
        .op("SetWeather", &EnvironmentSetting::SetWeather);
}

}  // namespace game
