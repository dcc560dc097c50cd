/*
 * Lists the sprite with the engine while it is enabled, so it can be found without a scene search,
 * and exposes its fields to reflection.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/engine.h"
#include "engine/render/live_list.h"

namespace engine {

void SpriteRenderer::onEnable() { engine().global<LiveList<SpriteRenderer>>().add(*this); }
void SpriteRenderer::onDisable() { engine().global<LiveList<SpriteRenderer>>().remove(*this); }

void SpriteRenderer::reflect(Reflect<SpriteRenderer>& r) {
    r.field("sprite", &SpriteRenderer::sprite).field("color", &SpriteRenderer::color);
}

}  // namespace engine
