/*
 * Turns UTF-8 into code points, wraps them into lines and places one textured quad per glyph that
 * has ink. TextLayouter::layout runs the steps in a fixed order: decodeUtf8 fills text_, wrap cuts
 * it into index ranges in lines_, and the last loop walks those ranges from the top line down into
 * out_. The three buffers are kept between calls, so the returned reference shows the next text
 * once layout runs again.
 */
#include "engine/render/text_layout.h"

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    decodeUtf8(text, out);
    return out;
}

void decodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the number of bytes to follow: 0xE2 >> 4 is 0xE, so two. A
        // stray continuation byte such as 0x80 matches no case and gives -1.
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
        // After a bad sequence only one byte is skipped, so a good character right behind it
        // survives: E2 41 42 gives U+FFFD, 'A', 'B'.
        i += valid ? static_cast<std::size_t>(extra) + 1 : 1;
    }
}

// Greedy word wrap: a line breaks at the last space that keeps it inside `width`; a word
// longer than the line is broken where it overflows.
void TextLayouter::wrap(const GlyphBitmap& bitmap, float unit, float width) {
    auto advance = [&](char32_t c) { return bitmap.glyph(c).advance * unit; };
    auto widthOf = [&](const Line& line) {
        float w = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) w += advance(text_[i]);
        return w;
    };
    constexpr std::size_t kNone = std::u32string::npos;
    lines_.assign(1, {0, 0, 0});
    std::size_t lastSpace = kNone;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        char32_t c = text_[i];
        if (c == U'\n') {
            lines_.push_back({i + 1, i + 1, 0});
            lastSpace = kNone;
            continue;
        }
        Line& line = lines_.back();
        // A space never starts a new line; it may hang past the width and is trimmed below. A line
        // takes at least one character, so a box narrower than a glyph still makes progress.
        if (c != U' ' && line.end > line.begin && line.width + advance(c) > width) {
            Line next{i, i, 0};
            // With advances of 1 and width 4, "ab cd" overflows at 'd': the line ends at the space
            // (2) and the next begins at 3, already holding 'c'.
            if (lastSpace != kNone) {
                next.begin = lastSpace + 1;
                line.end = lastSpace;
            }
            next.width = widthOf(next);
            lines_.push_back(next);
            lastSpace = kNone;
        }
        // push_back may have moved the lines, so the reference above can't be used here.
        Line& current = lines_.back();
        if (c == U' ') lastSpace = i;
        current.end = i + 1;
        current.width += advance(c);
    }
    for (Line& line : lines_) {
        while (line.end > line.begin && text_[line.end - 1] == U' ') --line.end;
        line.width = widthOf(line);
    }
}

const TextLayout& TextLayouter::layout(const GlyphBitmap& bitmap, std::string_view utf8, float fontSize,
                                       glm::vec2 boxMin, glm::vec2 boxMax, TextAnchor alignment) {
    out_.glyphs.clear();
    out_.end = glm::vec2(0);
    out_.ascent = out_.descent = 0;
    if (bitmap.glyphs.empty() || fontSize <= 0) return out_;
    float unit = fontSize / static_cast<float>(bitmap.pixelSize);   // box units per bitmap pixel
    decodeUtf8(utf8, text_);
    wrap(bitmap, unit, boxMax.x - boxMin.x);
    float lineHeight = (bitmap.ascent - bitmap.descent + bitmap.lineGap) * unit;
    // The gap lies only between lines, so the last line's is taken off.
    float blockHeight = lineHeight * static_cast<float>(lines_.size()) - bitmap.lineGap * unit;
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float top = row == 0 ? boxMax.y : row == 1 ? (boxMin.y + boxMax.y + blockHeight) / 2 : boxMin.y + blockHeight;
    float baseline = top - bitmap.ascent * unit;
    out_.ascent = bitmap.ascent * unit;
    out_.descent = bitmap.descent * unit;
    for (const Line& line : lines_) {
        float free = boxMax.x - boxMin.x - line.width;
        float pen = boxMin.x + (column == 0 ? 0 : column == 1 ? free / 2 : free);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const BakedGlyph& g = bitmap.glyph(text_[i]);
            if (g.max.x > g.min.x)
                out_.glyphs.push_back({{pen + g.min.x * unit, baseline + g.min.y * unit},
                                       {pen + g.max.x * unit, baseline + g.max.y * unit}, g.uvMin, g.uvMax});
            pen += g.advance * unit;
        }
        out_.end = {pen, baseline};
        baseline -= lineHeight;
    }
    return out_;
}

TextLayout layoutText(const GlyphBitmap& bitmap, std::string_view utf8, float fontSize, glm::vec2 boxMin,
                      glm::vec2 boxMax, TextAnchor alignment) {
    TextLayouter layouter;
    return layouter.layout(bitmap, utf8, fontSize, boxMin, boxMax, alignment);
}

}  // namespace engine
