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

namespace {
// The Dialogue on `dialogueObject`, or null: an unset field is reported once, an object
// without a Dialogue is reported and switched to `active` all the same.
Dialogue* dialogueOn(engine::Behaviour& caller, const engine::ObjectRef& dialogueObject, const char* field, bool active) {
    auto* o = caller.need(dialogueObject, field);
    if (!o) return nullptr;
    if (auto* dialogue = o->getComponent<Dialogue>()) return dialogue;
    caller.engine().log().write("'" + o->path() + "' (" + field + " of '" + caller.object().path() + "') has no Dialogue; switched " +
                                (active ? "on" : "off") + " without it");
    o->setActive(active);
    return nullptr;
}
}  // namespace

void openDialogue(engine::Behaviour& caller, const engine::ObjectRef& dialogueObject, const char* field) {
    if (auto* dialogue = dialogueOn(caller, dialogueObject, field, true)) dialogue->ShowDialogue();
}

void closeDialogue(engine::Behaviour& caller, const engine::ObjectRef& dialogueObject, const char* field) {
    if (auto* dialogue = dialogueOn(caller, dialogueObject, field, false)) dialogue->HideDialogue();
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
