// ChangeImageOnClick: each press shows the next of its sprites on its own image.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/sprite.h"

namespace game {

class ChangeImageOnClick : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ChangeImageOnClick";

    std::vector<engine::Sprite> Images;
    int selectedImage = 0;

    void ChangeImage();
    void setDefaultImage();   // back to the first sprite

    static void reflect(engine::Reflect<ChangeImageOnClick>& r);
};

}  // namespace game
