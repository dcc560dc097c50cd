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
void decodeUtf8(std::string_view text, std::u32string& out);   // the same, into out's storage

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    glm::vec2 end{0};      // the pen after the last character, on its baseline (a caret goes here)
    float ascent = 0;      // box units above a baseline
    float descent = 0;     // box units below it (negative)
};

// Lays out one text after another in the same storage, so laying out a screen's labels
// every frame allocates nothing once the longest has been seen.
class TextLayouter {
public:
    // Valid until the next call.
    const TextLayout& layout(const GlyphBitmap& bitmap, std::string_view utf8, float fontSize, glm::vec2 boxMin,
                             glm::vec2 boxMax, TextAnchor alignment);

private:
    struct Line {
        std::size_t begin, end;   // in text_
        float width;
    };
    void wrap(const GlyphBitmap& bitmap, float unit, float width);

    std::u32string text_;
    std::vector<Line> lines_;
    TextLayout out_;
};

TextLayout layoutText(const GlyphBitmap& bitmap, std::string_view utf8, float fontSize, glm::vec2 boxMin,
                      glm::vec2 boxMax, TextAnchor alignment);

}  // namespace engine
