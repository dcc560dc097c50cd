// CheckPoint: a checkpoint volume on the course. It reports to its CheckPointManager,
// which does nothing with the crossing yet, so the volume only marks the spot.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "game/level_objects/check_point_manager.h"

namespace game {

class CheckPoint : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "CheckPoint";

    engine::ComponentRef<CheckPointManager> checkPointManager;

    static void reflect(engine::Reflect<CheckPoint>& r) { r.field("checkPointManager", &CheckPoint::checkPointManager); }
};

}  // namespace game
