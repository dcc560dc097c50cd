/*
 * Starts a repeating material swap on the first collision. The blink flag guards the start, while
 * switchMat picks the material for each tick.
 */
#include "game/level_objects/hurdle.h"

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void Hurdle::onCollisionEnter(const engine::Collision&) {
    // Without this guard each further collision would add another repeating call and disturb the
    // rhythm.
    if (blink) return;
    invokeRepeating("Blink", 0, kBlinkInterval);
    blink = true;
}

void Hurdle::Blink() {
    const engine::Material& material = switchMat ? whiteMaterial : redMaterial;
    // Flipped after choosing: false gives red and becomes true, so the next tick gives white.
    switchMat = !switchMat;
    auto* mesh = object().getComponent<engine::MeshRenderer>();
    if (!mesh) {
        reportMissing("MeshRenderer");
        return;
    }
    mesh->material = material;
}

void Hurdle::reflect(engine::Reflect<Hurdle>& r) {
    r.field("redMaterial", &Hurdle::redMaterial)
        .field("whiteMaterial", &Hurdle::whiteMaterial)
        .field("switchMat", &Hurdle::switchMat)
        .field("blink", &Hurdle::blink)
        .op("Blink", &Hurdle::Blink);
}

}  // namespace game
