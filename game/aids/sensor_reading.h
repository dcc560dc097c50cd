// SensorReading: what the parking sensors make of the distance to the nearest obstacle:
// how many of an arc's segments light (the nearer, the more) and how long the beep waits
// between beeps (the nearer, the shorter; one unbroken tone at the last 30 cm). Nothing
// within range lights nothing and stays silent.
#pragma once
#include <optional>

namespace game {

struct SensorReading {
    static constexpr float kRange = 2.5f;    // m
    static constexpr float kSolid = 0.3f;    // m: this near, the tone is unbroken
    static constexpr int kSegments = 4;

    static int litSegments(std::optional<float> distance);
    // Seconds from one beep to the next; 0: an unbroken tone; nothing: silent.
    static std::optional<float> beepInterval(std::optional<float> distance);
};

}  // namespace game
