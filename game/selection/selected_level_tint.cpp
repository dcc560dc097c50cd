/*
 * Polls the panel's selected number on each update and repaints the buttons only when it differs
 * from the last one painted. Enabling resets that memory to 0, which matches no numbered level, so
 * the colours are applied afresh.
 */
#include "game/selection/selected_level_tint.h"

#include "engine/ui/image.h"

namespace game {

void SelectedLevelTint::update() {
    LevelSelection* selection = need(levelSelection, "levelSelection");
    if (!selection || selection->selectedLevel() == tinted_) return;
    tinted_ = selection->selectedLevel();
    const auto& buttons = selection->levels();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::Object* button = buttons[i].get();
        auto* image = button ? button->getComponent<engine::Image>() : nullptr;
        // Index 0 is level 1, hence the added one.
        if (image) image->color = static_cast<int>(i) + 1 == tinted_ ? selectedColor : normalColor;
    }
}

void SelectedLevelTint::reflect(engine::Reflect<SelectedLevelTint>& r) {
    r.field("levelSelection", &SelectedLevelTint::levelSelection)
        .field("selectedColor", &SelectedLevelTint::selectedColor)
        .field("normalColor", &SelectedLevelTint::normalColor);
}

}  // namespace game
