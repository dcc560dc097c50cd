/*
 * Adds the scene components of replays, grades and records to the engine's type registry, through
 * one reference shared by all the calls.
 */
#include "game/replay/replay_types.h"

#include "engine/core/reflect.h"
#include "game/replay/ghost.h"
#include "game/replay/level_best.h"
#include "game/replay/level_grade.h"
#include "game/replay/result_records.h"
#include "game/replay/run_recorder.h"

namespace game {

void registerReplayTypes() {
    auto& r = engine::registry();
    r.add<RunRecorder>();
    r.add<LevelGrade>();
    r.add<ResultRecords>();
    r.add<LevelBest>();
    r.add<Ghost>();
}

}  // namespace game
