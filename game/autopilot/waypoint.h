// Waypoint: one point of a level's solution path (a child of the SolutionPath object).
// The car drives to it in the given direction at about the given speed.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class Waypoint : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Waypoint";

    bool reverse = false;   // reach this point backing up
    float speed = 15;       // km/h on the way to it
    float wait = 0;         // seconds to stand here (a lift, a turntable) before going on
    std::string press;      // a button pressed once standing here, by object path
    bool byEnd = false;     // reached when the car's leading end (nose, or tail backing up) is here

    static void reflect(engine::Reflect<Waypoint>& r);
};

}  // namespace game
