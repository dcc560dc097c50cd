/*
 * Links one button to the level panel in both directions: a click goes out through ButtonClicked,
 * and the panel calls back with SetLevelNo and UnlockLevel. Locked drives the overlay, and
 * storeLock keeps the flag, the overlay and the preference in step. The preference is only written
 * here, never read back, and LevelSelection::Next decides by the panel's own count, not by Locked.
 */
#include "game/selection/level.h"

#include "engine/core/engine.h"
#include "game/selection/level_selection.h"

namespace game {

void Level::awake() {
    levelButton = object().getComponent<engine::Button>();
    // The listener captures this, so it must not be called once this Level is gone.
    if (auto* button = levelButton.get()) button->onClick.addListener([this] { ButtonClicked(); });
    LevelName = object().name();
    // Only a starting state: UpdateUI later sets the overlay from Locked.
    if (auto* lock = need(LockImage, "LockImage")) lock->setActive(true);
}

void Level::onEnable() { UpdateUI(); }

void Level::UpdateUI() {
    if (auto* label = levelNoText.get()) label->text = std::to_string(levelNo);
    if (auto* lock = need(LockImage, "LockImage")) lock->setActive(Locked);
}

void Level::SetLevelNo(int mlevelNo) {
    levelNo = mlevelNo;
    UpdateUI();
}

void Level::ButtonClicked() {
    if (auto* panel = need(levelSelection, "levelSelection")) panel->LevelButtonClicked(this);
}

void Level::UnlockLevel() { storeLock(false); }
void Level::LockLevel() { storeLock(true); }

// A button on a page not shown yet has not taken its name; the key is its object's name
// all the same.
void Level::storeLock(bool locked) {
    if (LevelName.empty()) LevelName = object().name();
    // The stored number is the reverse of the flag: 1 means unlocked, 0 locked.
    engine().prefs().setInt(LevelName, locked ? 0 : 1);
    if (auto* lock = need(LockImage, "LockImage")) lock->setActive(locked);
    Locked = locked;
}

void Level::reflect(engine::Reflect<Level>& r) {
    r.field("levelNo", &Level::levelNo)
        .field("levelSelection", &Level::levelSelection)
        .field("levelNoText", &Level::levelNoText)
        .field("levelTileText", &Level::levelTileText)
        .field("LockImage", &Level::LockImage)
        .field("levelDetail", &Level::levelDetail)
        .field("Locked", &Level::Locked)
        .field("LevelName", &Level::LevelName)
        .field("levelButton", &Level::levelButton)
        .op("UpdateUI", &Level::UpdateUI)
        .op("SetLevelNo", &Level::SetLevelNo)
        .op("ButtonClicked", &Level::ButtonClicked)
        .op("UnlockLevel", &Level::UnlockLevel)
        .op("LockLevel", &Level::LockLevel);
}

}  // namespace game
