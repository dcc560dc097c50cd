// Image: a sprite (or, without one, a plain rectangle) tinted by color and filling its
// rectangle. fillAmount (0..1) shows part of it: horizontal fills from the left, vertical
// from the bottom, radial sweeps from the top, clockwise unless fillClockwise is false.
// sliceBorder > 0 nine-slices the sprite: that fraction of it at each edge is drawn
// sliceSize reference units wide whatever the rectangle's size (rounded corners stay round),
// and only the middle stretches.
#pragma once
#include <span>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };
std::span<const EnumName> enumNames(FillMethod);

class Image : public Graphic {
public:
    static constexpr const char* kTypeName = "Image";

    Sprite sprite;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillClockwise = true;
    float sliceBorder = 0;   // 0..0.5 of the sprite
    float sliceSize = 0;     // reference units

    static void reflect(Reflect<Image>& r);
};

}  // namespace engine
