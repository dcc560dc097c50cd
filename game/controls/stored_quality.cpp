/*
 * Maps the stored "Quality" switch to an engine quality level and sets it.
 */
#include "game/controls/stored_quality.h"

#include "engine/core/engine.h"
#include "engine/render/quality_settings.h"

namespace game {

void setQualityLevel(engine::Engine& engine, int level) { engine::QualitySettings::of(engine).setLevel(level); }

void applyStoredQuality(engine::Engine& engine) {
    // Lies outside the two stored values, so a missing key is not mistaken for a stored 0.
    constexpr int kNeverWritten = -1;
    switch (engine.prefs().getInt("Quality", kNeverWritten)) {
        case 1: setQualityLevel(engine, kQualityOnLevel); break;
        case 0: setQualityLevel(engine, kQualityOffLevel); break;
        // Neither 1 nor 0: the engine's level is left untouched.
        default: break;
    }
}

}  // namespace game
