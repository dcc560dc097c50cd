// HelpDialogue: opens the help on level 1 (the stored "Level" exactly 1).
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class HelpDialogue : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "HelpDialogue";

    engine::ObjectRef dialogue;   // carries a Dialogue

    void start() override;
    static void reflect(engine::Reflect<HelpDialogue>& r);
};

}  // namespace game
