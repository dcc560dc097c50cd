// CheckPointManager: the level's checkpoint bookkeeping; it keeps nothing yet.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class CheckPointManager : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "CheckPointManager";
    static void reflect(engine::Reflect<CheckPointManager>&) {}
};

}  // namespace game
