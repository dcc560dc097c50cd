#include "game/autopilot/solution_path.h"

#include "engine/core/object.h"
#include "game/autopilot/waypoint.h"

namespace game {

std::vector<PathPoint> SolutionPath::points() const {
    std::vector<PathPoint> out;
    for (const auto& child : object().children())
        if (const auto* w = child->getComponent<Waypoint>())
            out.push_back({child->transform().position(), w->reverse, w->speed, w->wait, w->press});
    return out;
}

void SolutionPath::reflect(engine::Reflect<SolutionPath>& r) {
    r.field("largestVehicle", &SolutionPath::largestVehicle);
}

}  // namespace game
