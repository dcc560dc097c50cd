/*
 * Keeps the engine's list of enabled skyboxes in step with onEnable and onDisable, so main can
 * pick one.
 */
#include "engine/render/skybox.h"

#include "engine/core/engine.h"
#include "engine/render/live_list.h"
#include "engine/render/material_library.h"

namespace engine {

Skybox::Skybox() {
    // A failed lookup is not reported: the message is dropped and a default Material is used.
    std::string unused;
    material = materials().find("day_sky", unused).value_or(Material{});
}

Skybox* Skybox::main(Engine& engine) {
    const auto& skies = engine.global<LiveList<Skybox>>().items();
    // With several skyboxes live, the front of the list wins.
    return skies.empty() ? nullptr : skies.front();
}

void Skybox::onEnable() { engine().global<LiveList<Skybox>>().add(*this); }
void Skybox::onDisable() { engine().global<LiveList<Skybox>>().remove(*this); }

void Skybox::reflect(Reflect<Skybox>& r) {
    r.field("material", &Skybox::material)
        .field("ambientColor", &Skybox::ambientColor)
        .field("fog", &Skybox::fog)
        .field("fogColor", &Skybox::fogColor)
        .field("fogStart", &Skybox::fogStart)
        .field("fogEnd", &Skybox::fogEnd);
}

}  // namespace engine
