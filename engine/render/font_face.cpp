/*
 * Loads a TrueType font and bakes its glyphs into coverage bitmaps, one for each pixel size asked
 * for. bitmap() returns a stored result or has bake() pack the glyphs into a square, trying larger
 * squares until they fit. Glyphs lie in the order of kRanges, and glyphIndex() relies on that
 * order to turn a character into a position. The find functions look for font files on disk.
 */
#include "engine/render/font_face.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <stb_truetype.h>

namespace engine {

namespace {

struct Range {
    char32_t first;
    int count;
};
// The baked characters as first code and count, 218 in total. bake() and glyphIndex() both walk
// this table, so a change here reaches both.
constexpr Range kRanges[] = {{32, 95}, {160, 96}, {0x2010, 0x18}, {0x20AC, 1}, {0x2605, 2}};
constexpr int kBakeSteps[] = {8, 10, 12, 14, 16, 18, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96};

// Adds up the counts of the ranges before the matching one: U+00E9 is 233, in the range from 160,
// so its index is 95 + 73 = 168. -1 means the character is not baked.
int glyphIndex(char32_t c) {
    int base = 0;
    for (const Range& r : kRanges) {
        if (c >= r.first && c < r.first + static_cast<char32_t>(r.count)) return base + static_cast<int>(c - r.first);
        base += r.count;
    }
    return -1;
}

}  // namespace

struct FontFace::Info {
    stbtt_fontinfo font;
};

const BakedGlyph& GlyphBitmap::glyph(char32_t codepoint) const {
    int index = glyphIndex(codepoint);
    // Characters outside the ranges are drawn as a question mark.
    return glyphs[static_cast<std::size_t>(index >= 0 ? index : glyphIndex(U'?'))];
}

std::unique_ptr<FontFace> FontFace::load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read font " + file.string();
        return nullptr;
    }
    std::unique_ptr<FontFace> face(new FontFace());
    // stb_truetype keeps a pointer into these bytes instead of copying them, so they must stay in
    // place and unchanged for as long as info_ is used.
    face->bytes_.assign(std::istreambuf_iterator<char>(in), {});
    face->info_ = std::make_unique<Info>();
    int offset = stbtt_GetFontOffsetForIndex(face->bytes_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info_->font, face->bytes_.data(), offset)) {
        error = file.string() + " is not a TrueType font";
        return nullptr;
    }
    return face;
}

// Defined here because Info is complete only in this file, and destroying the pointer to it needs
// the full type.
FontFace::~FontFace() = default;

// Rounds up to the next step, so text is shrunk a little rather than enlarged: 13 gives 14. Sizes
// above 96 get 96 and have to be enlarged.
int FontFace::bakeSize(float pixels) {
    for (int step : kBakeSteps)
        if (static_cast<float>(step) >= pixels) return step;
    return kBakeSteps[std::size(kBakeSteps) - 1];
}

const GlyphBitmap& FontFace::bitmap(int pixelSize) {
    auto it = bitmaps_.find(pixelSize);
    if (it != bitmaps_.end()) return it->second;
    // The side doubles from 256 to 4096 at most. If even that fails, an empty bitmap is stored, so
    // later calls do not repeat the attempts.
    int side = 256;
    std::optional<GlyphBitmap> baked;
    while (!(baked = bake(pixelSize, {side, side})) && side < 4096) side *= 2;
    return bitmaps_[pixelSize] = baked.value_or(GlyphBitmap{});
}

std::optional<GlyphBitmap> FontFace::bake(int pixelSize, glm::ivec2 area) const {
    int total = 0;
    for (const Range& r : kRanges) total += r.count;
    // Sized in full before the ranges take pointers into it; growing it later would leave them
    // dangling.
    std::vector<stbtt_packedchar> packed(static_cast<std::size_t>(total));
    std::vector<stbtt_pack_range> ranges;
    int base = 0;
    for (const Range& r : kRanges) {
        // STBTT_POINT_SIZE makes the size mean pixels per em, which matches the scale used for the
        // line metrics below.
        ranges.push_back({STBTT_POINT_SIZE(static_cast<float>(pixelSize)), static_cast<int>(r.first), nullptr, r.count,
                          packed.data() + base, 0, 0});
        base += r.count;
    }
    GlyphBitmap out;
    out.pixelSize = pixelSize;
    glm::ivec2 size = out.size = area;
    std::vector<std::uint8_t> topDown(static_cast<std::size_t>(area.x * area.y));
    stbtt_pack_context pack;
    // The 1 is a pixel of padding between glyphs, which keeps neighbours from bleeding in when the
    // bitmap is sampled with filtering.
    if (!stbtt_PackBegin(&pack, topDown.data(), area.x, area.y, 0, 1, nullptr)) return std::nullopt;
    // Small text gets twice the horizontal resolution, for smoother placing between pixels. The
    // offsets and advance stay in unscaled pixels; just the box in the bitmap gets wider.
    if (pixelSize <= 24) stbtt_PackSetOversampling(&pack, 2, 1);
    int ok = stbtt_PackFontRanges(&pack, bytes_.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
    stbtt_PackEnd(&pack);
    // Some glyph found no room; bitmap() tries again with a larger square.
    if (!ok) return std::nullopt;

    float scale = stbtt_ScaleForMappingEmToPixels(&info_->font, static_cast<float>(pixelSize));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
    out.ascent = static_cast<float>(ascent) * scale;
    out.descent = static_cast<float>(descent) * scale;
    out.lineGap = static_cast<float>(gap) * scale;
    // Flip rows and glyph boxes so that y and v grow upward, as everything else does.
    out.coverage.resize(static_cast<std::size_t>(size.x * size.y));
    for (int y = 0; y < area.y; ++y)
        std::copy_n(&topDown[static_cast<std::size_t>(y * size.x)], size.x,
                    &out.coverage[static_cast<std::size_t>((area.y - 1 - y) * size.x)]);
    for (const stbtt_packedchar& c : packed) {
        BakedGlyph g;
        // stb measures y downward from the baseline, so negating swaps the ends: yoff -10 and
        // yoff2 2 become max.y 10 and min.y -2.
        g.min = {c.xoff, -c.yoff2};
        g.max = {c.xoff2, -c.yoff};
        g.uvMin = {static_cast<float>(c.x0) / size.x, static_cast<float>(area.y - c.y1) / size.y};
        g.uvMax = {static_cast<float>(c.x1) / size.x, static_cast<float>(area.y - c.y0) / size.y};
        g.advance = c.xadvance;
        out.glyphs.push_back(g);
    }
    return out;
}

// The first existing file wins: the caller's choice, then CURBSIDE_FONT, then the usual DejaVu
// places. A preferred file that is missing is passed over without a message.
std::optional<std::filesystem::path> findFont(const std::string& preferred) {
    std::vector<std::filesystem::path> candidates;
    if (!preferred.empty()) candidates.emplace_back(preferred);
    if (const char* env = std::getenv("CURBSIDE_FONT"); env && *env) candidates.emplace_back(env);
    candidates.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    candidates.emplace_back("/usr/share/fonts/TTF/DejaVuSans.ttf");
    for (const auto& file : candidates) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> findBoldFont(const std::filesystem::path& regular) {
    std::filesystem::path bold = regular;
    // DejaVuSans.ttf gives DejaVuSans-Bold.ttf in the same folder.
    bold.replace_filename(regular.stem().string() + "-Bold" + regular.extension().string());
    std::error_code ec;
    if (std::filesystem::is_regular_file(bold, ec)) return bold;
    return std::nullopt;
}

}  // namespace engine
