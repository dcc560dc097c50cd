/*
 * Stores and compares times as whole milliseconds, so whether a run beats the best is decided on
 * integers. best() and offer() apply the same limits to time and stars.
 */
#include "game/replay/best_times.h"

#include <cmath>
#include <cstdio>

#include "engine/core/prefs.h"

namespace game {

namespace {
std::string timeKey(int level) { return "BestTime" + std::to_string(level); }
std::string starsKey(int level) { return "BestStars" + std::to_string(level); }
}  // namespace

int BestTimes::toMilliseconds(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    // The cap is tested before rounding, since a huge product would not fit an int. 21.437 s gives
    // 21437, and 0.0004 s rounds to 0, which offer() refuses.
    return seconds * 1000 >= static_cast<float>(kLongest) ? kLongest : static_cast<int>(std::lround(seconds * 1000));
}

std::optional<BestTimes::Best> BestTimes::best(int level) const {
    Best b{prefs_.getInt(timeKey(level), 0), prefs_.getInt(starsKey(level), 0)};
    if (b.milliseconds <= 0 || b.milliseconds > kLongest || b.stars < 1 || b.stars > 3) return std::nullopt;
    return b;
}

bool BestTimes::offer(int level, float seconds, int stars) {
    int ms = toMilliseconds(seconds);
    if (ms <= 0 || stars < 1 || stars > 3) return false;
    auto current = best(level);
    // An equal time does not replace the best, so the stars stored with it stay too.
    if (current && current->milliseconds <= ms) return false;
    prefs_.setInt(timeKey(level), ms);
    prefs_.setInt(starsKey(level), stars);
    return true;
}

std::string BestTimes::stars(int count) {
    std::string text;
    for (int i = 0; i < 3; ++i) text += i < count ? "\u2605" : "\u2606";
    return text;
}

std::string BestTimes::describe(const Best& best) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, " %.1f s", best.milliseconds / 1000.0);
    return stars(best.stars) + seconds;
}

}  // namespace game
