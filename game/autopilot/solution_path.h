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

    std::vector<int> vehicles;   // the vehicle numbers the level is meant for; empty: every vehicle

    std::vector<PathPoint> points() const;   // the waypoints in order, world positions
    bool meantFor(int vehicle) const;

    static void reflect(engine::Reflect<SolutionPath>& r);
};

}  // namespace game
