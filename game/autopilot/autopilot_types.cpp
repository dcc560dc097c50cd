/*
 * Adds the waypoint, solution path and autopilot components to the engine's registry; the plain
 * structs PathPoint and CarState are not registered here.
 */
#include "game/autopilot/autopilot_types.h"

#include "engine/core/reflect.h"
#include "game/autopilot/autopilot.h"
#include "game/autopilot/solution_path.h"
#include "game/autopilot/waypoint.h"

namespace game {

void registerAutopilotTypes() {
    engine::registry().add<Waypoint>();
    engine::registry().add<SolutionPath>();
    engine::registry().add<Autopilot>();
}

}  // namespace game
