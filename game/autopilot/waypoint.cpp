/*
 * Lists a waypoint's settings for the engine's reflection, each under its member's own name.
 */
#include "game/autopilot/waypoint.h"

namespace game {

void Waypoint::reflect(engine::Reflect<Waypoint>& r) {
    r.field("reverse", &Waypoint::reverse).field("speed", &Waypoint::speed).field("wait", &Waypoint::wait)
        .field("press", &Waypoint::press).field("byEnd", &Waypoint::byEnd);
}

}  // namespace game
