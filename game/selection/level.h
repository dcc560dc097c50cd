// Level: one level button of the level panel. Shows its number and its lock overlay, and
// hands a click to the panel. Its lock state is also stored under the button object's name.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

class LevelSelection;

class Level : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Level";

    int levelNo = 0;
    engine::ComponentRef<LevelSelection> levelSelection;
    engine::ComponentRef<engine::Text> levelNoText;     // optional
    engine::ComponentRef<engine::Text> levelTileText;
    engine::ObjectRef LockImage;
    std::string levelDetail;
    bool Locked = true;
    std::string LevelName;   // the object's name: this button's preference key

    void awake() override;
    void onEnable() override;

    void UpdateUI();
    void SetLevelNo(int mlevelNo);
    void ButtonClicked();
    void UnlockLevel();
    void LockLevel();

    static void reflect(engine::Reflect<Level>& r);

private:
    void storeLock(bool locked);

    engine::ComponentRef<engine::Button> levelButton;
};

}  // namespace game
