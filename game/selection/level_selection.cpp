/*
 * Runs the level panel around two numbers: UnlockedLevels, read from the preferences at start, and
 * SelectedLevel, which Select changes. Clicks and arrow keys both end in Select, which refreshes
 * the texts and asks the page controller for the right page; Next then compares the two numbers
 * before it starts anything. Levels must be filled before start runs, since an empty list ends the
 * setup there. Level numbers count from 1 and list indices from 0.
 */
#include "game/selection/level_selection.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/selection/level.h"
#include "game/selection/levels_page_controller.h"
#include "game/widgets/segments.h"
#include "game/widgets/text_type_effect.h"

namespace game {

namespace {
// Types `message` into the label through the typing effect on its object; a label without
// one shows the message at once.
void typeInto(engine::Text* label, const std::string& message) {
    // A null label is accepted, so callers can pass an unset reference's get() directly.
    if (!label) return;
    if (auto* effect = label->object().getComponent<TextTypeEffect>()) effect->ShowText(message);
    else label->text = message;
}
}  // namespace

// The stored count is kept inside 1..number of buttons, so that a count left by a build
// with more levels, or a damaged store, selects a button that exists.
void LevelSelection::start() {
    SelectedLevel = 1;
    UnlockedLevels = engine().prefs().getInt("UnlockedLevels", 1);
    if (Levels.empty()) {
        engine().log().write("LevelSelection on '" + object().path() + "' has no Levels");
        return;
    }
    // With 10 buttons a stored 25 becomes 10 and a stored 0 becomes 1. The empty list has to be
    // turned away first, because std::clamp needs its upper bound to be no lower than 1.
    UnlockedLevels = std::clamp(UnlockedLevels, 1, levelCount());
    // Numbers the buttons before Select, which reads the number back from the button it is given.
    SetLevels();
    // Opens on the highest unlocked level: with 4 unlocked, index 3 is selected.
    Select(levelAt(UnlockedLevels - 1));
}

void LevelSelection::update() {
    using engine::KeyCode;
    // Return acts on the press, the other keys on release. The tests are independent, so several
    // can act in one update.
    if (keys_.pressed(engine(), KeyCode::Return)) Next();
    if (keys_.released(engine(), KeyCode::Escape)) Back();
    // On level 1 this asks for 0, which is clamped back to 1, so the same level is selected again
    // and its texts are typed anew.
    if (keys_.released(engine(), KeyCode::Left)) selectNumber(SelectedLevel - 1);
    if (keys_.released(engine(), KeyCode::Right)) selectNumber(SelectedLevel + 1);
}

// Null covers three cases: an index outside the list, an entry whose object is gone, and an object
// without a Level. Select ignores null, so callers pass the result straight on.
Level* LevelSelection::levelAt(int index) const {
    if (index < 0 || index >= levelCount()) return nullptr;
    engine::Object* button = Levels[static_cast<std::size_t>(index)].get();
    return button ? button->getComponent<Level>() : nullptr;
}

void LevelSelection::selectNumber(int levelNo) {
    if (levelCount() == 0) return;
    Select(levelAt(std::clamp(levelNo, 1, levelCount()) - 1));
}

void LevelSelection::SetLevels() {
    for (int i = 0; i < levelCount(); ++i)
        if (Level* level = levelAt(i)) level->SetLevelNo(i + 1);
    // Only unlocks; buttons past the count keep the lock state they had. Each unlocked button also
    // writes its own preference.
    UnlockLevels(Levels, UnlockedLevels);
}

void LevelSelection::LevelButtonClicked(Level* mlevel) {
    // Select must come first, as Next works on SelectedLevel and not on the clicked button.
    Select(mlevel);
    if (mlevel) Next();   // refused for a locked level, which stays selected
}

void LevelSelection::Select(Level* mlevel) {
    if (!mlevel) return;
    SetArrayDefault(Levels);
    SelectedLevel = mlevel->levelNo;
    UpdateUI(mlevel);
    if (auto* pages = levelPageController.get()) pages->SelectLevel(mlevel->levelNo);
}

void LevelSelection::UpdateUI(Level* mlevel) {
    if (!mlevel) return;
    typeInto(levelDetailText.get(), mlevel->levelDetail);
    typeInto(levelNoText.get(), "Level " + std::to_string(mlevel->levelNo));
}

void LevelSelection::Next() {
    // With 3 levels unlocked, level 3 passes and level 4 returns here, before anything is stored.
    if (UnlockedLevels < SelectedLevel) return;
    // Stored before the switch, so the number is in place when ShowGamePlay runs.
    engine().prefs().setInt("Level", SelectedLevel);
    if (auto* manager = need(selectionManager, "selectionManager")) manager->ShowGamePlay();
}

void LevelSelection::Back() {
    if (auto* manager = need(selectionManager, "selectionManager")) manager->ShowVehicleSelection();
}

void LevelSelection::UnlockLevels(const std::vector<engine::ObjectRef>& mArray, int MaxLevelNo) {
    // A count above the list's size is cut to it; zero or less unlocks nothing.
    int count = std::min(MaxLevelNo, static_cast<int>(mArray.size()));
    for (int i = 0; i < count; ++i)
        if (engine::Object* button = mArray[static_cast<std::size_t>(i)].get())
            if (auto* level = button->getComponent<Level>()) level->UnlockLevel();
}

// z 0, as the buttons have always been laid out flat.
void LevelSelection::SetArrayDefault(const std::vector<engine::ObjectRef>& mArray) {
    for (const auto& entry : mArray)
        if (engine::Object* o = entry.get()) o->transform().setLocalScale({1, 1, 0});
}

void LevelSelection::PopulateArray(std::vector<engine::ObjectRef>& mArray, const engine::Object& mParent) {
    mArray = directChildren(mParent);
}

// Hides the first child of each entry, not the entry itself, unlike the method of the same name in
// LevelsPageController.
void LevelSelection::SetArrayFalse(const std::vector<engine::ObjectRef>& mArray) {
    for (const auto& entry : mArray)
        if (engine::Object* o = entry.get(); o && !o->children().empty()) o->children().front()->setActive(false);
}

void LevelSelection::reflect(engine::Reflect<LevelSelection>& r) {
    r.field("selectionManager", &LevelSelection::selectionManager)
        .field("levelPageController", &LevelSelection::levelPageController)
        .field("levelNoText", &LevelSelection::levelNoText)
        .field("levelDetailText", &LevelSelection::levelDetailText)
        .field("LevelLockDiaogue", &LevelSelection::LevelLockDiaogue)
        .field("Levels", &LevelSelection::Levels)
        .field("animationSpeed", &LevelSelection::animationSpeed)
        .field("UnlockedLevels", &LevelSelection::UnlockedLevels)
        .field("SelectedLevel", &LevelSelection::SelectedLevel)
        .op("SetLevels", &LevelSelection::SetLevels)
        .op("LevelButtonClicked", &LevelSelection::LevelButtonClicked)
        .op("Select", &LevelSelection::Select)
        .op("UpdateUI", &LevelSelection::UpdateUI)
        .op("Next", &LevelSelection::Next)
        .op("Back", &LevelSelection::Back);
}

}  // namespace game
