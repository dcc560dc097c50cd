// ChangeObjects: each press shows the next object of a set and hides the others.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class ChangeObjects : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ChangeObjects";

    std::vector<engine::ObjectRef> Objects;
    int selectedObject = 0;

    void ChangeObject();

    static void reflect(engine::Reflect<ChangeObjects>& r);
};

}  // namespace game
