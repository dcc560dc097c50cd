#include "game/replay/replay_types.h"

#include "engine/core/reflect.h"
#include "game/replay/run_recorder.h"

namespace game {

void registerReplayTypes() { engine::registry().add<RunRecorder>(); }

}  // namespace game
