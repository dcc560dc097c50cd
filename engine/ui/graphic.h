// Graphic: what UI drawing and pointer hits share. A graphic is drawn while it is enabled
// and its object active; with raycastTarget it also catches the pointer.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {

class Graphic : public Behaviour {
public:
    static constexpr const char* kTypeName = "Graphic";

    glm::vec4 color{1};
    bool raycastTarget = true;

    static void reflect(Reflect<Graphic>& r);
};

}  // namespace engine
