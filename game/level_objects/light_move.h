// LightMove: a sweeping light. Before its first frame it starts an endless ping-pong of
// its local X position from where it stands to kSweepX over kSweepSeconds.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class LightMove : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "LightMove";
    static constexpr float kSweepX = 512;
    static constexpr float kSweepSeconds = 15;

    void start() override;
    static void reflect(engine::Reflect<LightMove>&) {}
};

}  // namespace game
