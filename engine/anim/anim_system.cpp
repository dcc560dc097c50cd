#include "engine/anim/anim_system.h"

#include <algorithm>

#include "engine/anim/animation.h"

namespace engine {

void AnimSystem::add(Animation& player) {
    if (std::find(players_.begin(), players_.end(), &player) == players_.end()) players_.emplace_back(&player);
}

void AnimSystem::remove(Animation& player) {
    // Cleared, not erased: removal may happen while animate() walks the list.
    for (auto& p : players_)
        if (p == &player) p.reset();
}

void AnimSystem::animate(Engine& engine) {
    float dt = engine.time().deltaTime;
    // By index: a clip event may enable or disable players.
    for (std::size_t i = 0; i < players_.size(); ++i)
        if (Animation* player = players_[i].get()) player->advance(dt);
    std::erase_if(players_, [](const Ref<Animation>& p) { return !p.alive(); });
}

}  // namespace engine
