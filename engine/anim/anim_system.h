// AnimSystem: advances every enabled animation player once per frame (frame step 8), in
// the order they were enabled.
#pragma once
#include <vector>

#include "engine/core/engine.h"

namespace engine {

class Animation;

class AnimSystem : public System {
public:
    void add(Animation& player);
    void remove(Animation& player);
    std::size_t playerCount() const { return players_.size(); }

    void animate(Engine& engine) override;

private:
    std::vector<Ref<Animation>> players_;
};

}  // namespace engine
