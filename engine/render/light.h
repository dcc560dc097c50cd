// Light: a directional light shining along its object's +Z. The renderer uses the first
// live light; with none, a soft light from above.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {

class Light : public Behaviour {
public:
    static constexpr const char* kTypeName = "Light";

    glm::vec4 color{1.0f, 0.96f, 0.9f, 1};
    float intensity = 1;

    glm::vec3 direction() const;          // world direction the light travels
    static Light* main(Engine& engine);   // null when no light is live

    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflect<Light>& r);
};

}  // namespace engine
