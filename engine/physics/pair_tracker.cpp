#include "engine/physics/pair_tracker.h"

namespace engine {

void PairTracker::add(Collider& first, Collider& second, const glm::vec3& point, const glm::vec3& normal) {
    Key key = std::minmax(first.physicsId(), second.physicsId());
    current_.try_emplace(key, Pair{&first, &second, point, normal});
}

void PairTracker::finish(std::vector<Pair>& started, std::vector<Pair>& ended) {
    for (auto& [key, pair] : current_)
        if (!previous_.contains(key)) started.push_back(pair);
    for (auto& [key, pair] : previous_)
        if (!current_.contains(key)) ended.push_back(pair);
    previous_.swap(current_);
    current_.clear();
}

}  // namespace engine
