// BestTimes: each level's best completed time and its grade, kept with the progress in the
// preference store: "BestTime<N>" (milliseconds) and "BestStars<N>" (1 to 3) for level N.
// Each level's entry stands alone: one that is damaged (a wrong type, a value out of range)
// reads as no best and is replaced by the next completion, and leaves the others be.
#pragma once
#include <optional>
#include <string>

namespace engine {
class Prefs;
}

namespace game {

class BestTimes {
public:
    struct Best {
        int milliseconds = 0;
        int stars = 0;
        bool operator==(const Best&) const = default;
    };
    static constexpr int kLongest = 24 * 60 * 60 * 1000;   // milliseconds

    explicit BestTimes(engine::Prefs& prefs) : prefs_(prefs) {}

    std::optional<Best> best(int level) const;
    // Keeps the run when it beats the best (or there is none); true when it did.
    bool offer(int level, float seconds, int stars);

    static int toMilliseconds(float seconds);
    static std::string stars(int count);             // "★★☆"
    static std::string describe(const Best& best);   // "★★☆ 21.4 s"

private:
    engine::Prefs& prefs_;
};

}  // namespace game
