/*
 * Finds a picture by name, decodes it to bottom-up RGBA and makes a GL texture of it. get()
 * answers from textures_ when it can; otherwise picture() tries the procedural textures and then
 * the asset files, and upload() sends the pixels to GL. A name that fails is stored with white's
 * texture, so it is searched for and logged once by get(). Ids in lent_ belong to someone else,
 * and the destructor passes them over. Uploading and destroying need the GL context current.
 */
#include "engine/render/texture_cache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include <stb_image.h>

#include "engine/core/data_files.h"

namespace engine {

namespace {
// Also keeps the file's length within the int that stb takes.
constexpr std::size_t kMaxPictureBytes = std::size_t{64} << 20;
// At 4 bytes a pixel this is 268435456 bytes, which keeps the int products w * h * 4 in range; a
// much higher limit would overflow them.
constexpr std::int64_t kMaxPixels = std::int64_t{8192} * 8192;

// stb reads top row first; GL's first row is the bottom one.
Pixels flipped(const unsigned char* data, int w, int h) {
    Pixels p{{w, h}, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4))};
    std::size_t row = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y) std::memcpy(&p.rgba[row * static_cast<std::size_t>(h - 1 - y)], data + row * y, row);
    return p;
}
}  // namespace

// Made here rather than by the driver, whose software mipmapping compiles shaders at the
// first use.
Pixels halved(const Pixels& p) {
    // A side never drops below 1, so 5 x 1 becomes 2 x 1. The fifth column is then not read at
    // all.
    Pixels out{glm::max(p.size / 2, glm::ivec2(1)), {}};
    out.rgba.resize(static_cast<std::size_t>(out.size.x * out.size.y * 4));
    // Clamped reads let a picture one texel thick count its only row or column twice.
    auto at = [&](int x, int y, int c) {
        return static_cast<unsigned>(p.rgba[static_cast<std::size_t>((std::min(y, p.size.y - 1) * p.size.x + std::min(x, p.size.x - 1)) * 4 + c)]);
    };
    for (int y = 0; y < out.size.y; ++y)
        for (int x = 0; x < out.size.x; ++x)
            for (int c = 0; c < 4; ++c) {
                unsigned sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c);
                // Adding 2 rounds to the nearest: a sum of 6 (mean 1.5) gives 2.
                out.rgba[static_cast<std::size_t>((y * out.size.x + x) * 4 + c)] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
    return out;
}

namespace {

glm::vec4 averageOfBottomRow(const Pixels& p) {
    glm::vec4 sum(0);
    for (int x = 0; x < p.size.x; ++x)
        for (int i = 0; i < 4; ++i) sum[i] += p.rgba[static_cast<std::size_t>(x * 4 + i)];
    return sum / (255.0f * static_cast<float>(std::max(p.size.x, 1)));
}

// A picture file as RGBA rows, bottom row first; nothing with `problem` set.
std::optional<Pixels> decodePicture(const std::filesystem::path& file, std::string& problem) {
    std::string bytes;
    if (!readDataFile(file, kMaxPictureBytes, bytes, problem)) return std::nullopt;
    const auto* encoded = reinterpret_cast<const stbi_uc*>(bytes.data());
    int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // The header first: a small file can claim a picture too large to unpack.
    if (!stbi_info_from_memory(encoded, length, &w, &h, &channels)) {
        problem = stbi_failure_reason();
        return std::nullopt;
    }
    // Multiplied in 64 bits, since two large int sides could overflow before the comparison.
    if (static_cast<std::int64_t>(w) * h > kMaxPixels) {
        problem = "larger than " + std::to_string(kMaxPixels) + " pixels";
        return std::nullopt;
    }
    // The final 4 asks for RGBA whatever the file holds, which flipped() counts on for its row
    // length.
    unsigned char* data = stbi_load_from_memory(encoded, length, &w, &h, &channels, 4);
    if (!data) {
        problem = stbi_failure_reason();
        return std::nullopt;
    }
    Pixels p = flipped(data, w, h);
    stbi_image_free(data);
    return p;
}

}  // namespace

TextureCache::~TextureCache() {
    // A set, so that an id held under several names is deleted once.
    std::set<unsigned> ids;   // missing pictures share white's texture
    for (auto& [name, texture] : textures_)
        if (!lent_.contains(texture.id)) ids.insert(texture.id);
    for (unsigned id : ids) glDeleteTextures(1, &id);
}

GlTexture TextureCache::upload(const Pixels& pixels, bool mipmaps) {
    GlTexture t;
    t.size = pixels.size;
    t.bottomRow = averageOfBottomRow(pixels);
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.size.x, pixels.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    if (mipmaps) {
        Pixels level = pixels;
        // The chain must run down to 1 x 1, or GL treats the texture as incomplete under a mipmap
        // filter. 256 x 64 gets levels 1 to 8.
        for (int n = 1; level.size != glm::ivec2(1); ++n) {
            level = halved(level);
            glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, level.size.x, level.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.rgba.data());
        }
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GL's default minifying filter expects mipmaps, so a texture without them needs GL_LINEAR set
    // explicitly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return t;
}

std::optional<Pixels> TextureCache::picture(const std::string& name) const {
    if (auto p = proceduralTexture(name)) return p;
    // The first candidate that assetFile finds decides: if it can't be decoded, the later ones are
    // not tried.
    for (const std::string& candidate : {name, name + ".png", "textures/" + name + ".png"}) {
        std::string problem;
        std::filesystem::path file = assetFile(assets_, candidate, problem);
        if (file.empty()) continue;
        auto pixels = decodePicture(file, problem);
        if (!pixels && log_) log_("texture '" + clipped(name) + "': " + file.string() + ": " + problem + "; drawing it white");
        return pixels;
    }
    if (log_) log_("texture '" + clipped(name) + "': no such picture in " + assets_.string() + "; drawing it white");
    return std::nullopt;
}

const GlTexture* TextureCache::lent(std::string_view name) const {
    auto it = textures_.find(name);
    return it != textures_.end() && lent_.contains(it->second.id) ? &it->second : nullptr;
}

// Takes over the name's entry, so get() returns this texture before looking for any picture.
void TextureCache::lend(const std::string& name, GlTexture texture) {
    lent_.insert(texture.id);
    textures_[name] = texture;
}

const GlTexture& TextureCache::get(const std::string& name) {
    // Both arms lvalues, so a draw's lookup copies no name.
    static const std::string kWhite = "white";
    const std::string& key = name.empty() ? kWhite : name;
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    auto pixels = picture(key);
    // white() comes back through get(), so this relies on "white" itself yielding pixels.
    if (!pixels) return textures_[key] = white();
    return textures_[key] = upload(*pixels, pixels->size.x > 1 && !seenMagnified(key));
}

}  // namespace engine
