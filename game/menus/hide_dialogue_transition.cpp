/*
 * Sends the dialogue body to the hidden height through slideDialogueBody, the helper the show
 * transition also uses, so both slides run on the same channel and ignore the time scale.
 */
#include "game/menus/hide_dialogue_transition.h"

#include "game/menus/show_dialogue_transition.h"

namespace game {

namespace {
constexpr float kHiddenY = -700;
}

void HideDialogueTransition::awake() {
    if (auto* body = need(dialogueBody, "dialogueBody")) slideDialogueBody(*body, kHiddenY, aniamtionTime);
}

void HideDialogueTransition::reflect(engine::Reflect<HideDialogueTransition>& r) {
    r.field("dialogueBox", &HideDialogueTransition::dialogueBox)
        .field("dialogueBody", &HideDialogueTransition::dialogueBody)
        .field("aniamtionTime", &HideDialogueTransition::aniamtionTime);
}

}  // namespace game
