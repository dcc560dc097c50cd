// iButton: an on/off button picture (the sound button): its own image shows OnImage or
// OffImage and state says which.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/sprite.h"

namespace game {

class iButton : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "iButton";

    engine::Sprite OnImage;
    engine::Sprite OffImage;
    std::string state;   // "On" or "Off"

    void SetOnState();
    void SetOffState();

    static void reflect(engine::Reflect<iButton>& r);

private:
    void show(const char* newState, const engine::Sprite& sprite);
};

}  // namespace game
