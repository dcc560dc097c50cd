// HideDialogueTransition: the first time it is switched on, slides the dialogue's body
// down out of view (local y -700).
#pragma once
#include "engine/core/component.h"

namespace game {

class HideDialogueTransition : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "HideDialogueTransition";

    engine::ObjectRef dialogueBox;    // set in the scene data; not used
    engine::ObjectRef dialogueBody;   // the part of the dialogue that moves

    void awake() override;
    static void reflect(engine::Reflect<HideDialogueTransition>& r);

private:
    float aniamtionTime = 0.3f;
};

}  // namespace game
