// ExitDialogue: asks whether to quit. Escape released (the phone's back button) opens it,
// and every opening shows the second ad network's full-screen ad, also when it is open.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/menus/page_keys.h"

namespace game {

class ExitDialogue : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ExitDialogue";

    engine::ObjectRef Dialogue;   // the exit dialogue

    void onEnable() override { keys_.opened(engine()); }
    void update() override;

    void ShowExitDialogue();
    void HideExitDialogue();
    void No() { HideExitDialogue(); }
    void Exit();

    static void reflect(engine::Reflect<ExitDialogue>& r);

private:
    PageKeys keys_;
};

}  // namespace game
