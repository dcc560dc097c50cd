// PairTracker: which collider pairs touch (or overlap) after this step, against the last
// one. Pairs are keyed by collider ids, so each pair counts once whichever side saw it.
#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/collider.h"

namespace engine {

class PairTracker {
public:
    struct Pair {
        Ref<Collider> first, second;   // first: the side that reported it
        glm::vec3 point{0};
        glm::vec3 normal{0};           // toward `first`
    };
    void add(Collider& first, Collider& second, const glm::vec3& point = {}, const glm::vec3& normal = {});
    // Ends the step: the pairs new since the last one, and those gone.
    void finish(std::vector<Pair>& started, std::vector<Pair>& ended);

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    std::map<Key, Pair> previous_, current_;
};

}  // namespace engine
