// Text layout: places a UTF-8 string's glyphs inside a box. Words wrap at the box's width,
// '\n' breaks a line, and the block is placed by a TextAnchor (upper/middle/lower,
// left/center/right). Works in the box's own units: `fontSize` of them per em.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/font_face.h"
#include "engine/ui/text.h"

namespace engine {

struct PlacedGlyph {
    glm::vec2 min, max;       // box units
    glm::vec2 uvMin, uvMax;
};

std::u32string decodeUtf8(std::string_view text);   // bad bytes become U+FFFD

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    glm::vec2 end{0};      // the pen after the last character, on its baseline (a caret goes here)
    float ascent = 0;      // box units above a baseline
    float descent = 0;     // box units below it (negative)
};

TextLayout layoutText(const GlyphBitmap& bitmap, std::string_view utf8, float fontSize, glm::vec2 boxMin,
                      glm::vec2 boxMax, TextAnchor alignment);

}  // namespace engine
