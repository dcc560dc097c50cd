#include "engine/ui/image.h"

#include <algorithm>

namespace engine {

namespace {
constexpr EnumName kFillMethods[] = {{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}};
}

std::span<const EnumName> enumNames(FillMethod) { return kFillMethods; }

float Image::clampedFill() const { return std::clamp(fillAmount, 0.0f, 1.0f); }

void Image::reflect(Reflect<Image>& r) {
    r.base<Graphic>()
        .field("sprite", &Image::sprite)
        .field("fillAmount", &Image::fillAmount)
        .field("fillMethod", &Image::fillMethod)
        .field("fillClockwise", &Image::fillClockwise);
}

}  // namespace engine
