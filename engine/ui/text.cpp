#include "engine/ui/text.h"

namespace engine {

namespace {
constexpr EnumName kAnchors[] = {{"UpperLeft", 0},   {"UpperCenter", 1},  {"UpperRight", 2},
                                 {"MiddleLeft", 3},  {"MiddleCenter", 4}, {"MiddleRight", 5},
                                 {"LowerLeft", 6},   {"LowerCenter", 7},  {"LowerRight", 8}};
}

std::span<const EnumName> enumNames(TextAnchor) { return kAnchors; }

void Text::reflect(Reflect<Text>& r) {
    r.base<Graphic>()
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment);
}

}  // namespace engine
