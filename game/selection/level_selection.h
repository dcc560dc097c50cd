// LevelSelection: the level panel. Levels 1 to the stored "UnlockedLevels" are unlocked;
// clicking a level selects it (its number and description typed out, its page shown) and
// starts it when it is unlocked: "Level" = its number, then the level scene. Keys while the
// panel is active: Return starts the selected level, Escape goes back to the vehicle panel,
// Left and Right move the selection between level buttons.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/menus/dialogue.h"
#include "game/menus/page_keys.h"
#include "game/menus/selection_manager.h"

namespace game {

class Level;
class LevelsPageController;

class LevelSelection : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "LevelSelection";

    engine::ComponentRef<SelectionManager> selectionManager;
    engine::ComponentRef<LevelsPageController> levelPageController;   // optional
    engine::ComponentRef<engine::Text> levelNoText;       // typed through its object's TextTypeEffect
    engine::ComponentRef<engine::Text> levelDetailText;   // likewise
    engine::ComponentRef<Dialogue> LevelLockDiaogue;
    std::vector<engine::ObjectRef> Levels;   // the level buttons in level order

    void onEnable() override { keys_.opened(engine()); }
    void start() override;
    void update() override;

    void SetLevels();
    void LevelButtonClicked(Level* mlevel);
    void Select(Level* mlevel);
    void UpdateUI(Level* mlevel);
    void Next();   // only an unlocked level
    void Back();
    void UnlockLevels(const std::vector<engine::ObjectRef>& mArray, int MaxLevelNo);
    void SetArrayDefault(const std::vector<engine::ObjectRef>& mArray);
    void PopulateArray(std::vector<engine::ObjectRef>& mArray, const engine::Object& mParent);
    void SetArrayFalse(const std::vector<engine::ObjectRef>& mArray);

    int selectedLevel() const { return SelectedLevel; }
    const std::vector<engine::ObjectRef>& levels() const { return Levels; }

    static void reflect(engine::Reflect<LevelSelection>& r);

private:
    Level* levelAt(int index) const;   // the Level of Levels[index], or null
    void selectNumber(int levelNo);    // selects that level, kept inside the list
    int levelCount() const { return static_cast<int>(Levels.size()); }

    float animationSpeed = 0.1f;
    int UnlockedLevels = 1;
    int SelectedLevel = 1;
    PageKeys keys_;
};

}  // namespace game
