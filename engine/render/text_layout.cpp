#include "engine/render/text_layout.h"

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xE ? 2 : (byte >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(valid ? c : U'\uFFFD');
        i += valid ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

namespace {

struct Line {
    std::u32string text;
    float width = 0;
};

// Greedy word wrap: a line breaks at the last space that keeps it inside `width`; a word
// longer than the line is broken where it overflows.
std::vector<Line> wrap(const GlyphBitmap& bitmap, const std::u32string& text, float unit, float width) {
    auto advance = [&](char32_t c) { return bitmap.glyph(c).advance * unit; };
    auto widthOf = [&](const std::u32string& s) {
        float w = 0;
        for (char32_t c : s) w += advance(c);
        return w;
    };
    std::vector<Line> lines(1);
    std::size_t lastSpace = std::u32string::npos;
    for (char32_t c : text) {
        if (c == U'\n') {
            lines.emplace_back();
            lastSpace = std::u32string::npos;
            continue;
        }
        Line& line = lines.back();
        if (c != U' ' && !line.text.empty() && line.width + advance(c) > width) {
            Line next;
            if (lastSpace != std::u32string::npos) {
                next.text = line.text.substr(lastSpace + 1);
                line.text.resize(lastSpace);
            }
            next.width = widthOf(next.text);
            lines.push_back(next);
            lastSpace = std::u32string::npos;
        }
        Line& current = lines.back();
        if (c == U' ') lastSpace = current.text.size();
        current.text.push_back(c);
        current.width += advance(c);
    }
    for (Line& line : lines) {
        while (!line.text.empty() && line.text.back() == U' ') line.text.pop_back();
        line.width = widthOf(line.text);
    }
    return lines;
}

}  // namespace

TextLayout layoutText(const GlyphBitmap& bitmap, std::string_view utf8, float fontSize, glm::vec2 boxMin,
                      glm::vec2 boxMax, TextAnchor alignment) {
    TextLayout out;
    if (bitmap.glyphs.empty() || fontSize <= 0) return out;
    float unit = fontSize / static_cast<float>(bitmap.pixelSize);   // box units per bitmap pixel
    std::vector<Line> lines = wrap(bitmap, decodeUtf8(utf8), unit, boxMax.x - boxMin.x);
    float lineHeight = (bitmap.ascent - bitmap.descent + bitmap.lineGap) * unit;
    float blockHeight = lineHeight * static_cast<float>(lines.size()) - bitmap.lineGap * unit;
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float top = row == 0 ? boxMax.y : row == 1 ? (boxMin.y + boxMax.y + blockHeight) / 2 : boxMin.y + blockHeight;
    float baseline = top - bitmap.ascent * unit;
    out.ascent = bitmap.ascent * unit;
    out.descent = bitmap.descent * unit;
    for (const Line& line : lines) {
        float free = boxMax.x - boxMin.x - line.width;
        float pen = boxMin.x + (column == 0 ? 0 : column == 1 ? free / 2 : free);
        for (char32_t c : line.text) {
            const BakedGlyph& g = bitmap.glyph(c);
            if (g.max.x > g.min.x)
                out.glyphs.push_back({{pen + g.min.x * unit, baseline + g.min.y * unit},
                               {pen + g.max.x * unit, baseline + g.max.y * unit}, g.uvMin, g.uvMax});
            pen += g.advance * unit;
        }
        out.end = {pen, baseline};
        baseline -= lineHeight;
    }
    return out;
}

}  // namespace engine
