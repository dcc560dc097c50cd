/*
 * Turns the waypoints under a level's path object into the plain point list that PathFollower
 * takes, and tells whether the level suits a given vehicle number.
 */
#include "game/autopilot/solution_path.h"

#include <algorithm>

#include "engine/core/object.h"
#include "game/autopilot/waypoint.h"

namespace game {

std::vector<PathPoint> SolutionPath::points() const {
    std::vector<PathPoint> out;
    // Child order becomes driving order; a child without a Waypoint is skipped, so other objects
    // may sit among the points.
    for (const auto& child : object().children())
        if (const auto* w = child->getComponent<Waypoint>())
            out.push_back({child->transform().position(), w->reverse, w->speed, w->wait, w->press, w->byEnd});
    return out;
}

bool SolutionPath::meantFor(int vehicle) const {
    return vehicles.empty() || std::find(vehicles.begin(), vehicles.end(), vehicle) != vehicles.end();
}

void SolutionPath::reflect(engine::Reflect<SolutionPath>& r) { r.field("vehicles", &SolutionPath::vehicles); }

}  // namespace game
