// ToggleObjects: one object of a set on and the rest off, or the other way round.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class ToggleObjects : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ToggleObjects";

    std::vector<engine::ObjectRef> Objects;

    void ToggleOn(engine::Object* mObject);    // only mObject active
    void ToggleOff(engine::Object* mObject);   // all but mObject active

    static void reflect(engine::Reflect<ToggleObjects>& r);
};

}  // namespace game
