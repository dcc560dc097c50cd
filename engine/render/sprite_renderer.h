// SpriteRenderer: a tinted picture lying in the 3D scene (a bay marker, a zone border): a
// 1x1 quad in its object's XY plane, seen from both sides, drawn over what lies under it.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/sprite.h"

namespace engine {

class SpriteRenderer : public Behaviour {
public:
    static constexpr const char* kTypeName = "SpriteRenderer";

    Sprite sprite;   // none: a plain tinted rectangle
    glm::vec4 color{1};

    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflect<SpriteRenderer>& r);
};

}  // namespace engine
