/*
 * At scene start the stored mode name is turned into an index, and that one index picks both the
 * road texture and the sky. The two lists are checked separately, so a list that is too short is
 * reported while the other still applies.
 */
#include "game/selection/set_textures.h"

#include "engine/core/engine.h"
#include "game/selection/scene_sky.h"
#include "game/selection/shared_texture.h"

namespace game {

namespace {
// The results are positions in textures and skyBoxes, so both lists must keep this order. The
// match is case-sensitive, and -1 stands for any other name.
int variantIndex(const std::string& mode) {
    if (mode == "Snow") return 0;
    if (mode == "Night") return 1;
    if (mode == "Nature") return 2;
    return -1;
}
}  // namespace

void SetTextures::start() {
    int index = variantIndex(engine().prefs().getString("Mode", ""));
    if (index < 0) return;
    auto i = static_cast<std::size_t>(index);
    if (i < textures.size()) retextureShared(*this, roadMaterial, "roadMaterial", textures[i]);
    else reportMissing("textures");
    if (i < skyBoxes.size()) setSceneSky(*this, skyBoxes[i]);
    else reportMissing("skyBoxes");
}

void SetTextures::reflect(engine::Reflect<SetTextures>& r) {
    r.field("roadMaterial", &SetTextures::roadMaterial)
        .field("textures", &SetTextures::textures)
        .field("skyBoxes", &SetTextures::skyBoxes);
}

}  // namespace game
