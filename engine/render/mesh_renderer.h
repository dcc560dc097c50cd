// MeshRenderer: draws a mesh (a built-in shape or an OBJ asset, see MeshLibrary) with a
// material at its object's transform. castShadows gives it a soft shadow on the ground
// (vehicles), flattened along the light onto the plane y = 0.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/render/material.h"

namespace engine {

class MeshRenderer : public Behaviour {
public:
    static constexpr const char* kTypeName = "MeshRenderer";

    std::string mesh = "box";
    Material material;
    bool castShadows = false;

    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflect<MeshRenderer>& r);
};

}  // namespace engine
