// NewGame: a button that opens the store page of another of our games. It takes the
// button on its own object before its first frame; without one it does nothing.
#pragma once
#include "engine/core/component.h"
#include "engine/ui/button.h"

namespace game {

class NewGame : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "NewGame";

    void start() override;
    void ShowNewGame();

    static void reflect(engine::Reflect<NewGame>& r);

private:
    engine::ComponentRef<engine::Button> m_Button;
};

}  // namespace game
