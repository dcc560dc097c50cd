// The graphics quality switch of the settings: on is the engine's quality level 2, off is
// level 3 (their contents are the project's quality configuration). The stored switch is
// applied again at every start, so a player's choice outlives the run.
#pragma once

namespace engine {
class Engine;
}

namespace game {

inline constexpr int kQualityOnLevel = 2;
inline constexpr int kQualityOffLevel = 3;

void setQualityLevel(engine::Engine& engine, int level);
void applyStoredQuality(engine::Engine& engine);   // "Quality" 1 or 0; never written: the engine's own level

}  // namespace game
