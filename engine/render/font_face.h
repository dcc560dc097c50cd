// FontFace: a TrueType font (stb_truetype) and its glyphs baked into coverage bitmaps,
// one bitmap per pixel size. Sizes are rounded up to a few fixed steps so that scaled or
// animated text reuses a handful of bitmaps instead of baking one per frame. Covers
// Latin-1, common punctuation (dashes, quotes, ellipsis) and the euro sign; other
// characters are drawn as '?'.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct BakedGlyph {
    glm::vec2 min{0}, max{0};       // quad corners from the pen, pixels, y up
    glm::vec2 uvMin{0}, uvMax{0};   // in the bitmap, v up
    float advance = 0;
};

struct GlyphBitmap {
    int pixelSize = 0;              // the em size it was baked at
    glm::ivec2 size{0};
    std::vector<std::uint8_t> coverage;   // rows bottom to top
    float ascent = 0, descent = 0, lineGap = 0;   // pixels (descent negative)
    std::vector<BakedGlyph> glyphs;
    const BakedGlyph& glyph(char32_t codepoint) const;   // '?' for characters not baked
};

class FontFace {
public:
    // The font in that file, or none with `error` set.
    static std::unique_ptr<FontFace> load(const std::filesystem::path& file, std::string& error);
    ~FontFace();

    static int bakeSize(float pixels);   // the bitmap size used for text of `pixels`
    const GlyphBitmap& bitmap(int bakeSize);   // baked on first use

private:
    FontFace() = default;
    // The glyphs packed into `area` pixels.
    std::optional<GlyphBitmap> bake(int pixelSize, glm::ivec2 area) const;

    std::vector<unsigned char> bytes_;
    struct Info;
    std::unique_ptr<Info> info_;
    std::map<int, GlyphBitmap> bitmaps_;
};

// The first font found: `preferred` when set, then $CURBSIDE_FONT, then DejaVu Sans where
// Debian's fonts-dejavu-core puts it.
std::optional<std::filesystem::path> findFont(const std::string& preferred);

// The bold face beside a font file ("DejaVuSans.ttf" -> "DejaVuSans-Bold.ttf"), if there is one.
std::optional<std::filesystem::path> findBoldFont(const std::filesystem::path& regular);

}  // namespace engine
