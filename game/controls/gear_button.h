// GearButton: the level's drive and reverse button. Each press swaps the button's picture
// and moves the vehicle package's gear scrollbar: 0 drive, 1 reverse.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/sprite.h"

namespace engine {
class Scrollbar;
}

namespace game {

class GearButton : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "GearButton";

    engine::Sprite driveImage;
    engine::Sprite reverseImage;
    engine::ComponentRef<engine::Scrollbar> gearScrollBar;
    bool state = true;   // drive is selected

    void changeGear();

    void start() override;
    static void reflect(engine::Reflect<GearButton>& r);
};

}  // namespace game
