// ToggleButton: each press shows the next of its sprites on its own image, round and round.
#pragma once
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/sprite.h"

namespace game {

class ToggleButton : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ToggleButton";

    std::vector<engine::Sprite> toggleImages;

    void ToggleImage();   // the first press shows the second sprite
    // For code only: the registry's operation arguments carry no arrays.
    void setArrayTrue(std::span<const engine::ObjectRef> objects);
    void setArrayFalse(std::span<const engine::ObjectRef> objects);

    static void reflect(engine::Reflect<ToggleButton>& r);

private:
    int ToggleCount = 0;
};

}  // namespace game
