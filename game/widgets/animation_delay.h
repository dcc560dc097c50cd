// AnimationDelay: plays a clip on its own animation player `delay` game seconds after its
// first frame.
#pragma once
#include <string>

#include "engine/anim/animation.h"
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class AnimationDelay : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "AnimationDelay";

    engine::ComponentRef<engine::Animation> animation;   // taken from its own object
    std::string animationClip;                            // a clip name on it; empty for none
    float delay = 0;

    void start() override;
    void playAnimation();

    static void reflect(engine::Reflect<AnimationDelay>& r);
};

}  // namespace game
