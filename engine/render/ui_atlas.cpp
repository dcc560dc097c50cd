/*
 * Packs sprites and glyph bitmaps into shared GL pages and returns where each one landed. sprite()
 * and glyphs() look in their caches first; on a miss they prepare premultiplied pixels and hand
 * them to pack(), which tries the existing pages through packInto() and adds a page when none has
 * room. Ordinary pages start with a white patch, so plain quads can share a page's draw. Nothing
 * is ever taken out of a page, so cached regions stay good for the atlas's life.
 */
#include "engine/render/ui_atlas.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

namespace {

// The white spot is the patch's centre, well away from its rim, so filtering there reads only
// white.
constexpr glm::ivec2 kWhiteSize{4};

std::uint8_t alphaAt(const Pixels& p, int x, int y) { return p.rgba[static_cast<std::size_t>((y * p.size.x + x) * 4 + 3)]; }

Pixels premultiplied(Pixels p) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 is (25600 + 127) / 255 = 100.
    for (std::size_t i = 0; i + 3 < p.rgba.size(); i += 4)
        for (std::size_t c = 0; c < 3; ++c) p.rgba[i + c] = static_cast<std::uint8_t>((p.rgba[i + c] * p.rgba[i + 3] + 127) / 255);
    return p;
}

// Coverage as white of that alpha, premultiplied.
Pixels coverageAsWhite(const GlyphBitmap& bitmap) {
    Pixels p{bitmap.size, std::vector<std::uint8_t>(bitmap.coverage.size() * 4)};
    for (std::size_t i = 0; i < bitmap.coverage.size(); ++i) std::fill_n(&p.rgba[i * 4], 4, bitmap.coverage[i]);
    return p;
}

// The picture with kPadding copies of its edge texels all round.
Pixels padded(const Pixels& p) {
    Pixels out{p.size + 2 * UiAtlas::kPadding, {}};
    out.rgba.resize(static_cast<std::size_t>(out.size.x * out.size.y * 4));
    for (int y = 0; y < out.size.y; ++y) {
        // Clamping repeats the edge: with a padding of 2, a picture 3 texels wide reads columns 0
        // 0 0 1 2 2 2.
        int from = std::clamp(y - UiAtlas::kPadding, 0, p.size.y - 1);
        for (int x = 0; x < out.size.x; ++x) {
            int column = std::clamp(x - UiAtlas::kPadding, 0, p.size.x - 1);
            std::copy_n(&p.rgba[static_cast<std::size_t>((from * p.size.x + column) * 4)], 4,
                        &out.rgba[static_cast<std::size_t>((y * out.size.x + x) * 4)]);
        }
    }
    return out;
}

// The texels that are not fully clear, one more all round (filtering reaches that far), in 0..1.
UvBox visibleBox(const Pixels& p) {
    // Starts inside out, so the first visible texel sets both corners and a hi still at -1 means
    // there was none.
    glm::ivec2 lo = p.size, hi{-1};
    for (int y = 0; y < p.size.y; ++y)
        for (int x = 0; x < p.size.x; ++x)
            if (alphaAt(p, x, y)) lo = glm::min(lo, glm::ivec2(x, y)), hi = glm::max(hi, glm::ivec2(x, y));
    if (hi.x < 0) return {glm::vec2(1), glm::vec2(0)};   // nothing shows
    glm::vec2 size(p.size);
    // hi + 2 is the far edge of the last visible texel plus one more. Visible columns 2 to 4 of 8
    // give 1/8 to 6/8.
    return {glm::max(glm::vec2(lo - 1), glm::vec2(0)) / size, glm::min(glm::vec2(hi + 2), size) / size};
}

Pixels whitePatch() {
    return {kWhiteSize, std::vector<std::uint8_t>(static_cast<std::size_t>(kWhiteSize.x * kWhiteSize.y * 4), 255)};
}

// How many times to halve a picture of `size` drawn `drawn` pixels large so that it is
// shrunk by less than half.
int levelFor(glm::ivec2 size, glm::vec2 drawn) {
    // The axis shrunk more decides. 256 texels drawn 60 pixels large shrink by 4.27, then 2.13,
    // then 1.07, so level 2. A drawn size of 0 gives infinity, and the loop then ends once the
    // picture is 1 x 1.
    glm::vec2 shrink = glm::vec2(size) / glm::abs(drawn);
    float most = std::max(shrink.x, shrink.y);
    int level = 0;
    for (; most >= 2 && std::max(size.x, size.y) > 1; most /= 2, size = glm::max(size / 2, glm::ivec2(1))) ++level;
    return level;
}

}  // namespace

UiAtlas::~UiAtlas() {
    for (Page& page : pages_) glDeleteTextures(1, &page.texture);
}

UiAtlas::Page& UiAtlas::addPage(glm::ivec2 atLeast) {
    glm::ivec2 size = glm::max(atLeast, glm::ivec2(kPageSize));
    // May move the pages, so a Page reference taken before this call is no longer valid.
    Page& page = pages_.emplace_back(Page{0, ShelfPacker(size), std::nullopt});
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Only level 0 is ever filled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // A picture too large for a page gets one of its own, with no room to spare.
    if (size == glm::ivec2(kPageSize)) {
        AtlasRegion spot = *packInto(page, whitePatch());
        page.whiteUv = (spot.uvMin + spot.uvMax) * 0.5f;
    }
    return page;
}

std::optional<AtlasRegion> UiAtlas::packInto(Page& page, const Pixels& premultiplied) {
    Pixels ringed = padded(premultiplied);
    auto corner = page.packer.place(ringed.size);
    if (!corner) return std::nullopt;
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, ringed.size.x, ringed.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    ringed.rgba.data());
    glm::vec2 pageSize(page.packer.area());
    // Steps over the ring, so the UVs span the picture alone: a 64-texel picture placed at 0 runs
    // from 2/2048 to 66/2048.
    glm::vec2 inner = glm::vec2(*corner + kPadding);
    return AtlasRegion{page.texture, inner / pageSize, (inner + glm::vec2(premultiplied.size)) / pageSize, {}, false};
}

AtlasRegion UiAtlas::pack(const Pixels& premultiplied) {
    for (Page& page : pages_)
        if (auto region = packInto(page, premultiplied)) return *region;
    Page& page = addPage(premultiplied.size + 2 * kPadding);
    return packInto(page, premultiplied).value_or(AtlasRegion{});
}

AtlasRegion UiAtlas::white() {
    for (const Page& page : pages_)
        if (page.whiteUv) return {page.texture, *page.whiteUv, *page.whiteUv, {}, true};
    Page& page = addPage(glm::ivec2(kPageSize));
    // Both corners are the same point, so every UV inside the region reads the same white spot.
    return {page.texture, *page.whiteUv, *page.whiteUv, {}, true};
}

std::optional<glm::vec2> UiAtlas::whiteUv(unsigned texture) const {
    for (const Page& page : pages_)
        if (page.texture == texture) return page.whiteUv;
    return std::nullopt;
}

AtlasRegion UiAtlas::sprite(const std::string& name, glm::vec2 drawnSize) {
    if (name.empty()) return white();
    // Asked on every call and not cached, because another texture can be lent under the name at
    // any time.
    if (const GlTexture* picture = textures_.lent(name)) return {picture->id, glm::vec2(0), glm::vec2(1), {}, false};
    auto it = sprites_.find(name);
    if (it == sprites_.end()) {
        auto picture = textures_.picture(name);
        // A failed picture is stored too, as none, so later draws go straight to white without
        // searching again.
        it = sprites_.emplace(name, Sprite{picture ? std::optional(premultiplied(std::move(*picture))) : std::nullopt, {}}).first;
    }
    Sprite& sprite = it->second;
    if (!sprite.picture) return white();
    std::size_t level = static_cast<std::size_t>(levelFor(sprite.picture->size, drawnSize));
    if (sprite.levels.size() <= level) sprite.levels.resize(level + 1);
    if (!sprite.levels[level]) {
        // Halving works on premultiplied texels, so the colour of clear texels doesn't bleed into
        // the rim.
        Pixels shrunk = *sprite.picture;
        for (std::size_t i = 0; i < level; ++i) shrunk = halved(shrunk);
        AtlasRegion region = pack(shrunk);
        region.visible = visibleBox(shrunk);
        sprite.levels[level] = region;
    }
    return *sprite.levels[level];
}

AtlasRegion UiAtlas::glyphs(const FontFace& face, const GlyphBitmap& bitmap) {
    // The face is known by its address, so it must stay where it is while the atlas is in use.
    auto key = std::make_pair(&face, bitmap.pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    return glyphs_[key] = pack(coverageAsWhite(bitmap));
}

}  // namespace engine
