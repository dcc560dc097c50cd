// Registers the replay types: the level scene's run recorder.
#pragma once

namespace game {

void registerReplayTypes();

}  // namespace game
