// Sounds: the scene's audio as a whole. The level pauses and resumes it.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class Sounds : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Sounds";

    void SoundOn() {}
    void SoundOff() {}

    static void reflect(engine::Reflect<Sounds>& r);
};

}  // namespace game
