// UiAtlas: the UI's pictures packed into a few large textures ("pages"), so that a whole
// HUD is drawn from one texture in one draw. Sprites and text bitmaps are packed on first
// use, premultiplied by their alpha and ringed by copies of their edge texels, so that
// filtering at a rim never reads a neighbour (nor, as wrapping would, the opposite rim).
// A sprite drawn at half its size or less is packed again at the halved size that fits:
// the mipmap level is chosen once per image, where the software rasterizer would choose
// it at every pixel. Pictures lent by cameras keep their own texture.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/font_face.h"
#include "engine/render/image_geometry.h"
#include "engine/render/shelf_packer.h"
#include "engine/render/texture_cache.h"

namespace engine {

struct AtlasRegion {
    unsigned texture = 0;
    glm::vec2 uvMin{0}, uvMax{1};   // the picture's corners in its texture
    UvBox visible;                  // where the picture is not fully clear, in its own 0..1
    bool plain = false;             // no picture: a plain quad
    glm::vec4 placement() const { return {uvMin, uvMax - uvMin}; }   // corner and size, as the UI shader takes them
};

class UiAtlas {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kPadding = 2;   // texels of repeated edge around each picture

    explicit UiAtlas(TextureCache& textures) : textures_(textures) {}
    ~UiAtlas();
    UiAtlas(const UiAtlas&) = delete;
    UiAtlas& operator=(const UiAtlas&) = delete;

    // The sprite `name` with the whole picture drawn `drawnSize` pixels large.
    AtlasRegion sprite(const std::string& name, glm::vec2 drawnSize);
    AtlasRegion glyphs(const FontFace& face, const GlyphBitmap& bitmap);
    // A white, opaque spot of `texture` when it is a page, so plain quads join its draw.
    std::optional<glm::vec2> whiteUv(unsigned texture) const;
    AtlasRegion white();   // such a spot on some page
    std::size_t pageCount() const { return pages_.size(); }

private:
    struct Page {
        unsigned texture = 0;
        ShelfPacker packer;
        std::optional<glm::vec2> whiteUv;
    };
    struct Sprite {
        std::optional<Pixels> picture;   // premultiplied; none when it could not be had
        std::vector<std::optional<AtlasRegion>> levels;
    };
    AtlasRegion pack(const Pixels& premultiplied);
    std::optional<AtlasRegion> packInto(Page& page, const Pixels& premultiplied);
    Page& addPage(glm::ivec2 atLeast);

    TextureCache& textures_;
    std::vector<Page> pages_;
    std::map<std::string, Sprite, std::less<>> sprites_;
    std::map<std::pair<const FontFace*, int>, AtlasRegion> glyphs_;   // by face and bake size
};

}  // namespace engine
