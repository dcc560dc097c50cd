// SelectedLevelTint: shows which level button is selected by tinting it, so a player who
// browses the levels (or clicks a locked one) sees where the selection is.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "game/selection/level_selection.h"

namespace game {

class SelectedLevelTint : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SelectedLevelTint";

    engine::ComponentRef<LevelSelection> levelSelection;
    glm::vec4 selectedColor{0.97f, 0.56f, 0.16f, 1};
    glm::vec4 normalColor{0.22f, 0.47f, 0.82f, 1};

    void onEnable() override { tinted_ = 0; }
    void update() override;

    static void reflect(engine::Reflect<SelectedLevelTint>& r);

private:
    int tinted_ = 0;   // the level number tinted last; 0 for none yet
};

}  // namespace game
