// SetTextures: the scenery variant stored under "Mode" ("Snow", "Night", "Nature") picks,
// when the scene starts, the road material's texture and the scene's sky. Any other value
// leaves the scene as it is.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace game {

class SetTextures : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SetTextures";

    engine::Material roadMaterial;       // a named material, shared by every road
    std::vector<std::string> textures;   // by variant: Snow, Night, Nature
    std::vector<engine::Material> skyBoxes;

    void start() override;

    static void reflect(engine::Reflect<SetTextures>& r);
};

}  // namespace game
