// Text: a UTF-8 label drawn inside its rectangle at fontSize (reference units, scaled with
// the canvas), in color, placed by alignment, in the regular or the bold face (fontStyle).
#pragma once
#include <span>
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
std::span<const EnumName> enumNames(TextAnchor);

enum class FontStyle { Normal, Bold };
std::span<const EnumName> enumNames(FontStyle);

class Text : public Graphic {
public:
    static constexpr const char* kTypeName = "Text";

    Text() { color = {0.2f, 0.2f, 0.2f, 1.0f}; }

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;

    static void reflect(Reflect<Text>& r);
};

}  // namespace engine
