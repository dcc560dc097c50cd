/*
 * Picks one of two starts by whether a name is stored, and keeps the label in step with the
 * preferences. Both start and EnterName write the label through show, which stores nothing itself.
 */
#include "game/menus/player_name.h"

#include "engine/core/engine.h"
#include "game/menus/dialogue.h"

namespace game {

void PlayerName::start() {
    engine::Prefs& prefs = engine().prefs();
    std::string stored = prefs.getString("PlayerName", "");
    if (stored.empty()) {
        // Written only when no name is stored, so a typed name survives the next start.
        prefs.setString("PlayerName", kDefaultName);
        show(kDefaultName);
        openDialogue(*this, PlayerNameDialogue, "PlayerNameDialogue");
        return;
    }
    closeDialogue(*this, PlayerNameDialogue, "PlayerNameDialogue");
    show(stored);
}

void PlayerName::EnterName() {
    auto* field = need(nameInputField, "nameInputField");
    // Without an input field neither the stored name nor the label changes.
    if (!field) return;
    // The text is stored as typed, and the dialogue is left as it is.
    engine().prefs().setString("PlayerName", field->text());
    show(field->text());
}

void PlayerName::show(const std::string& name) {
    if (auto* label = need(playerNameText, "playerNameText")) label->text = name;
}

void PlayerName::reflect(engine::Reflect<PlayerName>& r) {
    r.field("playerNameText", &PlayerName::playerNameText)
        .field("PlayerNameDialogue", &PlayerName::PlayerNameDialogue)
        .field("nameInputField", &PlayerName::nameInputField)
        .op("EnterName", &PlayerName::EnterName);
}

}  // namespace game
