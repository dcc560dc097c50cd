// Registers the replay and records types: the run recorder, level grades, the result panel's records.
#pragma once

namespace game {

void registerReplayTypes();

}  // namespace game
