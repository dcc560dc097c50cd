/*
 * Gives the names that Text's two enums go by in data and lists the fields of a Text open to
 * reflection.
 */
#include "engine/ui/text.h"

namespace engine {

namespace {
// Each number is the enumerator's position in TextAnchor, so a change to the order there has to be
// made here too.
constexpr EnumName kAnchors[] = {{"UpperLeft", 0},   {"UpperCenter", 1},  {"UpperRight", 2},
                                 {"MiddleLeft", 3},  {"MiddleCenter", 4}, {"MiddleRight", 5},
                                 {"LowerLeft", 6},   {"LowerCenter", 7},  {"LowerRight", 8}};
constexpr EnumName kStyles[] = {{"Normal", 0}, {"Bold", 1}};
}  // namespace

std::span<const EnumName> enumNames(TextAnchor) { return kAnchors; }
std::span<const EnumName> enumNames(FontStyle) { return kStyles; }

void Text::reflect(Reflect<Text>& r) {
    r.base<Graphic>()
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("fontStyle", &Text::fontStyle);
}

}  // namespace engine
