// SkipDialogue: shows and hides the skip panel of the level intro.
#pragma once
#include "engine/core/component.h"

namespace game {

class SkipDialogue : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SkipDialogue";

    engine::ObjectRef dialogue;     // the skip panel
    engine::ObjectRef skipButton;   // carries the skip button; the level cameras bind it

    void ShowDialogue();
    void HideDialogue();

    static void reflect(engine::Reflect<SkipDialogue>& r);
};

}  // namespace game
