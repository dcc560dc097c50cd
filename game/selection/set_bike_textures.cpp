#include "game/selection/set_bike_textures.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/selection/shared_texture.h"

namespace game {

// A stored vehicle outside the list is driven as the nearest one (the level does the
// same), so its texture is that vehicle's.
void SetBikeTextures::start() {
    if (textures.empty()) {
        reportMissing("textures");
        return;
    }
    index = std::clamp(engine().prefs().getInt("Vehicle", 1) - 1, 0, static_cast<int>(textures.size()) - 1);
    const std::string& texture = textures[static_cast<std::size_t>(index)];
    retextureShared(*this, mat1, "mat1", texture);
    retextureShared(*this, mat2, "mat2", texture);
    retextureShared(*this, mat3, "mat3", texture);
}

void SetBikeTextures::reflect(engine::Reflect<SetBikeTextures>& r) {
    r.field("mat1", &SetBikeTextures::mat1)
        .field("mat2", &SetBikeTextures::mat2)
        .field("mat3", &SetBikeTextures::mat3)
        .field("textures", &SetBikeTextures::textures)
        .field("index", &SetBikeTextures::index);
}

}  // namespace game
