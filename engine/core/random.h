// Random: the engine's random integers. Seeded, so a run repeats; tests can queue forced
// results that the next calls return first.
#pragma once
#include <cstdint>
#include <deque>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : generator_(seed) {}
    void seed(std::uint32_t seed) { generator_.seed(seed); }
    int range(int minInclusive, int maxExclusive);   // min when the range is empty
    std::uint32_t draw() { return generator_(); }   // a raw draw (a seed), forced results untouched
    void force(int value) { forced_.push_back(value); }
    void clearForced() { forced_.clear(); }

private:
    std::mt19937 generator_;
    std::deque<int> forced_;
};

}  // namespace engine
