// ToggleButtons: of a set of buttons, every one shows except the one just pressed.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class ToggleButtons : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ToggleButtons";

    std::vector<engine::ObjectRef> Buttons;

    void Toggle(engine::Object* Button);   // activates every button, then deactivates Button

    static void reflect(engine::Reflect<ToggleButtons>& r);
};

}  // namespace game
