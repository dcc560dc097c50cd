// TextureCache: GL textures by name, made on first use. A name is a procedural texture
// (see proceduralTexture) or a picture in the asset folder: "<name>", "<name>.png", or
// "textures/<name>.png". A missing or unreadable picture is logged once and drawn white.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/procedural_textures.h"

namespace engine {

// The next mipmap level: each pixel the mean of the (up to) 2 x 2 it covers.
Pixels halved(const Pixels& p);

struct GlTexture {
    unsigned id = 0;
    glm::ivec2 size{1};
    glm::vec4 bottomRow{1};   // its bottom row's average colour (a sky's colour at the horizon)
};

class TextureCache {
public:
    using LogLine = std::function<void(const std::string&)>;
    TextureCache(std::filesystem::path assets, LogLine log) : assets_(std::move(assets)), log_(std::move(log)) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    const GlTexture& get(const std::string& name);   // empty name: white
    const GlTexture& white() { return get("white"); }
    // A texture owned elsewhere (a camera's picture) under `name`, in place of any before;
    // never deleted here.
    void lend(const std::string& name, GlTexture texture);
    const GlTexture* lent(std::string_view name) const;   // the texture lent under `name`, if any
    static GlTexture upload(const Pixels& pixels, bool mipmaps);
    // The picture by that name as pixels, not uploaded; none (logged) when it cannot be had.
    std::optional<Pixels> picture(const std::string& name) const;

private:

    std::filesystem::path assets_;
    LogLine log_;
    std::map<std::string, GlTexture, std::less<>> textures_;
    std::set<unsigned> lent_;
};

}  // namespace engine
