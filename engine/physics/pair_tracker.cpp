/*
 * Gathers the collider pairs reported during a step, then compares them with the previous step's
 * list to tell which began and which ended. Both lists are sorted by key, so a single merge pass
 * finds the differences.
 */
#include "engine/physics/pair_tracker.h"

#include <algorithm>
#include <tuple>

namespace engine {

void PairTracker::add(Collider& first, Collider& second, const glm::vec3& point, const glm::vec3& normal) {
    // The smaller id goes first in the key, so reports (7, 3) and (3, 7) share key (3, 7).
    current_.push_back({std::minmax(first.physicsId(), second.physicsId()), current_.size(), Pair{&first, &second, point, normal}});
}

void PairTracker::settle() {
    // std::sort with the report order as the tie-break: a stable sort would allocate.
    std::sort(current_.begin(), current_.end(),
              [](const Entry& a, const Entry& b) { return std::tie(a.key, a.order) < std::tie(b.key, b.order); });
    auto last = std::unique(current_.begin(), current_.end(), [](const Entry& a, const Entry& b) { return a.key == b.key; });
    current_.erase(last, current_.end());
}

void PairTracker::finish(std::vector<Pair>& started, std::vector<Pair>& ended) {
    settle();
    // Previous keys 1, 2 against current 2, 3: 1 goes to ended, 2 is passed over, 3 goes to
    // started.
    auto now = current_.begin(), before = previous_.begin();
    while (now != current_.end() || before != previous_.end()) {
        if (before == previous_.end() || (now != current_.end() && now->key < before->key)) {
            started.push_back((now++)->pair);
        } else if (now == current_.end() || before->key < now->key) {
            ended.push_back((before++)->pair);
        } else {
            ++now;
            ++before;
        }
    }
    previous_.swap(current_);
    current_.clear();
}

}  // namespace engine
