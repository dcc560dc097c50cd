// ExitGame: Escape going down (the phone's back button) opens the exit dialogue through
// its transition, with no ad; Exit quits.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/menus/page_keys.h"

namespace game {

class ExitGame : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ExitGame";

    engine::ObjectRef ExitDialogue;   // carries a Dialogue

    void onEnable() override { keys_.opened(engine()); }
    void update() override;

    void ShowExitDialogue();
    void Exit();

    static void reflect(engine::Reflect<ExitGame>& r);

private:
    PageKeys keys_;
};

}  // namespace game
