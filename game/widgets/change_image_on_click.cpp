/*
 * Keeps a position in Images and redraws the component's own image whenever one of its two
 * operations changes that position. The position is a registered field, so scene data can choose
 * where the cycle begins.
 */
#include "game/widgets/change_image_on_click.h"

#include "game/widgets/toggling.h"

namespace game {

void ChangeImageOnClick::ChangeImage() {
    // The index moves before the drawing, so the first press shows the sprite after the stored
    // one.
    selectedImage = nextInCycle(selectedImage, Images.size());
    showOnOwnImage(*this, Images, selectedImage);
}

void ChangeImageOnClick::setDefaultImage() {
    selectedImage = 0;
    showOnOwnImage(*this, Images, selectedImage);
}

void ChangeImageOnClick::reflect(engine::Reflect<ChangeImageOnClick>& r) {
    r.field("Images", &ChangeImageOnClick::Images)
        .field("selectedImage", &ChangeImageOnClick::selectedImage)
        .op("ChangeImage", &ChangeImageOnClick::ChangeImage)
        .op("setDefaultImage", &ChangeImageOnClick::setDefaultImage);
}

}  // namespace game
