// Skybox: the scene's sky and air. material paints the sky behind everything (its texture
// wraps around the horizon, bottom row at the horizon, top row overhead; "day_sky" and
// "night_sky" are built in); ambientColor lights what the sun does not; fog, when on,
// fades distant surfaces to fogColor between fogStart and fogEnd metres.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/render/material.h"

namespace engine {

class Skybox : public Behaviour {
public:
    static constexpr const char* kTypeName = "Skybox";

    Material material;
    glm::vec4 ambientColor{0.42f, 0.44f, 0.5f, 1};
    bool fog = false;
    glm::vec4 fogColor{0.7f, 0.75f, 0.8f, 1};
    float fogStart = 40;
    float fogEnd = 200;

    Skybox();
    static Skybox* main(Engine& engine);   // the first live one, or null

    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflect<Skybox>& r);
};

}  // namespace engine
