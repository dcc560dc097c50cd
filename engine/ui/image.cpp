/*
 * Binds an image's sprite, fill and slicing settings to their reflected names, on top of those of
 * Graphic.
 */
#include "engine/ui/image.h"

namespace engine {

namespace {
// Each number must equal the matching FillMethod value.
constexpr EnumName kFillMethods[] = {{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}};
}

std::span<const EnumName> enumNames(FillMethod) { return kFillMethods; }

void Image::reflect(Reflect<Image>& r) {
    r.base<Graphic>()
        .field("sprite", &Image::sprite)
        .field("fillAmount", &Image::fillAmount)
        .field("fillMethod", &Image::fillMethod)
        .field("fillClockwise", &Image::fillClockwise)
        .field("sliceBorder", &Image::sliceBorder)
        .field("sliceSize", &Image::sliceSize);
}

}  // namespace engine
