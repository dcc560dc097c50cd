// Dialogue: opens and closes a dialogue. Opening switches it on with its show transition;
// closing switches on the hide transition and the dialogue off animationSpeed scaled
// seconds later.
#pragma once
#include "engine/core/component.h"

namespace game {

class Dialogue : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Dialogue";

    engine::ObjectRef HideTransition;   // optional; on while closing
    engine::ObjectRef ShowTransition;   // optional; on while open

    void ShowDialogue();
    void HideDialogue();
    void setDefault();

    static void reflect(engine::Reflect<Dialogue>& r);

private:
    float animationSpeed = 0.1f;   // seconds from the start of closing until off
};

// Opens the Dialogue on `dialogueObject` (the caller's field `field`). An unset field is
// reported once; an object without a Dialogue is reported and switched on all the same.
void openDialogue(engine::Behaviour& caller, const engine::ObjectRef& dialogueObject, const char* field);
// Closes it the same way (HideDialogue, or switched off when it has no Dialogue).
void closeDialogue(engine::Behaviour& caller, const engine::ObjectRef& dialogueObject, const char* field);

}  // namespace game
