// SolutionPath: how a level is driven, as data on the level (its children carry
// Waypoint). The autopilot follows it; the test suite drives every level by it.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "game/autopilot/path_follower.h"

namespace game {

class SolutionPath : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SolutionPath";

    int largestVehicle = 0;   // the highest vehicle number the level fits; 0: every vehicle

    std::vector<PathPoint> points() const;   // the waypoints in order, world positions

    static void reflect(engine::Reflect<SolutionPath>& r);
};

}  // namespace game
