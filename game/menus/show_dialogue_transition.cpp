/*
 * Holds the slide that both dialogue transitions share, a tween on the UI position channel. The
 * show transition runs it towards height 0 when it awakes, and does nothing without a body.
 */
#include "game/menus/show_dialogue_transition.h"

#include "engine/tween/tween.h"
#include "game/widgets/ui_position_channel.h"

namespace game {

void slideDialogueBody(engine::Object& body, float y, float seconds) {
    // glm::vec3(y) puts the height in all three components, and TweenAxis::Y names the one to
    // animate.
    engine::startTween(body, uiPositionChannel(), engine::TweenAxis::Y, glm::vec3(y), seconds).setIgnoreTimeScale();
}

void ShowDialogueTransition::awake() {
    if (auto* body = need(dialogueBody, "dialogueBody")) slideDialogueBody(*body, 0, aniamtionTime);
}

void ShowDialogueTransition::reflect(engine::Reflect<ShowDialogueTransition>& r) {
    r.field("dialogueBody", &ShowDialogueTransition::dialogueBody)
        .field("aniamtionTime", &ShowDialogueTransition::aniamtionTime);
}

}  // namespace game
