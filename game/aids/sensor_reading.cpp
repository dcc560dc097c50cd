#include "game/aids/sensor_reading.h"

namespace game {

namespace {
// Each segment lights nearer than its distance: the far one first, red the last.
constexpr float kSegmentDistances[SensorReading::kSegments] = {SensorReading::kRange, 1.6f, 0.9f, 0.45f};
constexpr float kSlowest = 0.9f;   // s between beeps at the edge of the range
constexpr float kFastest = 0.1f;   // s just outside the unbroken tone
}  // namespace

int SensorReading::litSegments(std::optional<float> distance) {
    int lit = 0;
    if (distance)
        for (float edge : kSegmentDistances) lit += *distance < edge ? 1 : 0;
    return lit;
}

std::optional<float> SensorReading::beepInterval(std::optional<float> distance) {
    if (!distance || *distance >= kRange) return std::nullopt;
    if (*distance <= kSolid) return 0.0f;
    return kFastest + (kSlowest - kFastest) * (*distance - kSolid) / (kRange - kSolid);
}

}  // namespace game
