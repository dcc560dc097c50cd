// EnvironmentSetting: applies the stored weather to the level scene. "Sunny" and "Night"
// change the sky (night also dims the sun and the ambient light and shows nightLights);
// "Raining" and "Snow" show their particles under the scene's own sky, and hide dryGround
// (the lawns their ground covers lie over). Any other value changes nothing.
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/light.h"
#include "engine/render/material.h"

namespace game {

class GameManager;

class EnvironmentSetting : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "EnvironmentSetting";

    engine::ComponentRef<GameManager> gameManager;   // not used
    engine::ObjectRef rainParticles;
    engine::ObjectRef snowParticles;
    engine::Material daySkybox;
    engine::Material nightSkybox;
    // How the night is lit: the sun dimmed to nightSunIntensity, the sky's ambient light to
    // nightAmbientColor, and nightLights (lamps, vehicle headlights) shown.
    engine::ComponentRef<engine::Light> sun;
    float nightSunIntensity = 0.15f;
    glm::vec4 nightAmbientColor{0.1f, 0.11f, 0.18f, 1};
    std::vector<engine::ObjectRef> nightLights;
    // Hidden under rain and snow, whose opaque ground covers lie over it: drawn, it would only
    // be painted over again.
    std::vector<engine::ObjectRef> dryGround;

    void SetWeather();

    static void reflect(engine::Reflect<EnvironmentSetting>& r);

private:
    void lightTheNight();
};

}  // namespace game
