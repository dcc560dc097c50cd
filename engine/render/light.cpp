/*
 * Keeps enabled lights in the engine's LiveList and picks the scene's main one from it. The front
 * of the list wins, so a light that is disabled and enabled again goes behind those that stayed
 * live.
 */
#include "engine/render/light.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/live_list.h"

namespace engine {

glm::vec3 Light::direction() const { return glm::normalize(transform().forward()); }

Light* Light::main(Engine& engine) {
    const auto& lights = engine.global<LiveList<Light>>().items();
    return lights.empty() ? nullptr : lights.front();
}

void Light::onEnable() { engine().global<LiveList<Light>>().add(*this); }
void Light::onDisable() { engine().global<LiveList<Light>>().remove(*this); }

void Light::reflect(Reflect<Light>& r) { r.field("color", &Light::color).field("intensity", &Light::intensity); }

}  // namespace engine
