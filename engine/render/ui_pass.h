// UiPass: draws the UI over the 3D view, from the UI layout's element list (its draw
// order). Images are tinted, filled quads; texts are glyph quads from a FontFace bitmap;
// a focused input field's caret blinks after its text. Everything is one vertex stream;
// each run of the same texture is one draw call. Plain quads (no picture) join the run of
// the text before them, sampling the solid patch of its glyph bitmap, so a panel and its
// label share one draw.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/font_face.h"
#include "engine/render/gl_program.h"
#include "engine/render/stream_buffer.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture_cache.h"

namespace engine {

class Engine;
class Image;
class Text;
class UiLayout;
struct UiElement;

class UiPass {
public:
    // `font` may be null: texts are then not drawn (the renderer said why, once). Bold texts
    // use `bold`, or `font` without it.
    UiPass(TextureCache& textures, FontFace* font, FontFace* bold, bool gles, std::string& error);
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    void draw(Engine& engine, const UiLayout& layout, glm::ivec2 viewport);
    std::size_t lastDrawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    void addImage(const UiElement& element, const Image& image);
    void addText(Engine& engine, const UiElement& element, const Text& text);
    void addFocusFrame(Engine& engine, const UiLayout& layout);
    void addTriangle(unsigned texture, const Vertex& a, const Vertex& b, const Vertex& c,
                     std::optional<glm::vec2> solidUv = std::nullopt);
    void addPlainTriangle(Vertex a, Vertex b, Vertex c);   // white: the current run's solid patch, if it has one
    unsigned glyphTexture(const FontFace& face, const GlyphBitmap& bitmap);
    void flush();

    TextureCache& textures_;
    FontFace* font_;
    FontFace* bold_;
    GlProgram program_;
    StreamBuffer buffer_;
    unsigned vertexArray_ = 0;
    TextLayouter layouter_;
    std::vector<Vertex> vertices_;
    struct Run {
        unsigned texture;
        std::size_t vertices;
        std::optional<glm::vec2> solidUv;   // where its texture is fully white and opaque
    };
    std::vector<Run> runs_;
    std::map<std::pair<const FontFace*, int>, unsigned> glyphTextures_;   // by face and bake size
    std::size_t drawCalls_ = 0;
};

}  // namespace engine
