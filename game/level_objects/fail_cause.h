// FailCause: the words the result panel gives when this hazard or fail zone ends the
// level ("Hit a cone", "Fell in the water").
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class FailCause : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "FailCause";

    std::string reason;

    static void reflect(engine::Reflect<FailCause>& r) { r.field("reason", &FailCause::reason); }
};

}  // namespace game
