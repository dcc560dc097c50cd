// PairTracker: which collider pairs touch (or overlap) after this step, against the last
// one. Pairs are keyed by collider ids, so each pair counts once whichever side saw it
// (the first report of a step names the sides). The lists keep their storage from step to
// step, so a steady world allocates nothing here.
#pragma once
#include <cstdint>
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
    // Ends the step: appends the pairs new since the last one, and those gone, each in
    // order of their ids.
    void finish(std::vector<Pair>& started, std::vector<Pair>& ended);

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Entry {
        Key key;
        std::size_t order;   // of the report in its step
        Pair pair;
    };
    void settle();   // current_: sorted by key, the first report of each pair only

    std::vector<Entry> previous_, current_;
};

}  // namespace engine
