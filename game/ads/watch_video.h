// WatchVideo: a marker scenes may carry; it does nothing.
#pragma once
#include "engine/core/component.h"

namespace game {

class WatchVideo : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "WatchVideo";
    static void reflect(engine::Reflect<WatchVideo>&) {}
};

}  // namespace game
