// StarsFX: switches on `Stars` star effects one after another, `delay` scaled seconds apart.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class StarsFX : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "StarsFX";

    std::vector<engine::ObjectRef> starFX;
    int Stars = 0;
    int currentStar = 0;
    float delay = 0;
    float currentDelay = 0;
    bool isEnd = false;

    void Reset();   // the first three effects off; the sequence starts over after `delay`

    void update() override;
    static void reflect(engine::Reflect<StarsFX>& r);
};

}  // namespace game
