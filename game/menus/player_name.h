// PlayerName: shows and records the player's name ("PlayerName"). A new player (no name
// stored) gets the default name stored and the name dialogue opened, so they can type
// their own; a stored name is shown and the dialogue stays closed. EnterName stores the
// typed text.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace game {

class PlayerName : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "PlayerName";
    static constexpr const char* kDefaultName = "Tomi";

    engine::ComponentRef<engine::Text> playerNameText;
    engine::ObjectRef PlayerNameDialogue;   // carries a Dialogue
    engine::ComponentRef<engine::InputField> nameInputField;

    void start() override;
    void EnterName();

    static void reflect(engine::Reflect<PlayerName>& r);

private:
    void show(const std::string& name);
};

}  // namespace game
