// ShowDialogueTransition: the first time it is switched on, slides the dialogue's body to
// its resting place (local y 0).
#pragma once
#include "engine/core/component.h"

namespace game {

class ShowDialogueTransition : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ShowDialogueTransition";

    engine::ObjectRef dialogueBody;   // the part of the dialogue that moves

    void awake() override;
    static void reflect(engine::Reflect<ShowDialogueTransition>& r);

private:
    float aniamtionTime = 0.3f;   // seconds the slide takes
};

// Slides `body` to local y over `seconds` of real time, so a dialogue opened while the
// game is paused still comes into view. Shared by the show and hide transitions.
void slideDialogueBody(engine::Object& body, float y, float seconds);

}  // namespace game
