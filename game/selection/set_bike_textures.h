// SetBikeTextures: when the level scene starts, the three paint materials take the
// texture of the chosen vehicle ("Vehicle", from 1; textures in garage order).
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace game {

class SetBikeTextures : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SetBikeTextures";

    engine::Material mat1;
    engine::Material mat2;
    engine::Material mat3;
    std::vector<std::string> textures;   // one per vehicle

    void start() override;

    static void reflect(engine::Reflect<SetBikeTextures>& r);

private:
    int index = 0;
};

}  // namespace game
