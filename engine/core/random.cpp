#include "engine/core/random.h"

namespace engine {

int Random::range(int minInclusive, int maxExclusive) {
    if (!forced_.empty()) {
        int value = forced_.front();
        forced_.pop_front();
        return value;
    }
    if (maxExclusive <= minInclusive) return minInclusive;
    // Our own mapping rather than a std distribution: the result must not depend on the
    // standard library's implementation, so seeded runs repeat everywhere.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(generator_() % span));
}

}  // namespace engine
