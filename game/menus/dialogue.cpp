#include "game/menus/dialogue.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace game {

namespace {
void setActive(const engine::ObjectRef& ref, bool active) {
    if (auto* o = ref.get()) o->setActive(active);
}
}  // namespace

void Dialogue::ShowDialogue() {
    // Reopened while closing: the pending switch-off would hide it again under the player.
    cancelInvoke("setDefault");
    object().setActive(true);
    setActive(HideTransition, false);
    setActive(ShowTransition, true);
}

void Dialogue::HideDialogue() {
    setActive(HideTransition, true);
    setActive(ShowTransition, false);
    invoke("setDefault", animationSpeed);
}

void Dialogue::setDefault() { object().setActive(false); }

void openDialogue(engine::Behaviour& caller, const engine::ObjectRef& dialogueObject, const char* field) {
    auto* o = caller.need(dialogueObject, field);
    if (!o) return;
    if (auto* dialogue = o->getComponent<Dialogue>()) return dialogue->ShowDialogue();
    caller.engine().log().write("'" + o->path() + "' (" + field + " of '" + caller.object().path() +
                                "') has no Dialogue; switched on without it");
    o->setActive(true);
}

void Dialogue::reflect(engine::Reflect<Dialogue>& r) {
    r.field("HideTransition", &Dialogue::HideTransition)
        .field("ShowTransition", &Dialogue::ShowTransition)
        .field("animationSpeed", &Dialogue::animationSpeed)
        .op("ShowDialogue", &Dialogue::ShowDialogue)
        .op("HideDialogue", &Dialogue::HideDialogue)
        .op("setDefault", &Dialogue::setDefault);
}

}  // namespace game
