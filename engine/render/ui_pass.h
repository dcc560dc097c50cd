// UiPass: draws the UI over the 3D view, from the UI layout's element list (its draw
// order). Images are tinted, filled quads; texts are glyph quads from a FontFace bitmap;
// a focused input field's caret blinks after its text. Everything is one vertex stream;
// each run of the same texture is one draw call. Pictures and glyphs come from the UI
// atlas and plain quads (no picture) sample its white spot, so a HUD is mostly one draw.
// Colours are premultiplied by their alpha, as the atlas's pictures are.
#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/font_face.h"
#include "engine/render/gl_program.h"
#include "engine/render/stream_buffer.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture_cache.h"
#include "engine/render/ui_atlas.h"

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
        glm::vec4 color;
        glm::vec2 uv{0};
        glm::vec4 region{0};   // the picture's corner and size in its texture
        glm::vec3 slice{0};    // a sliced sprite's shape: SliceShape's two fields
    };
    void addImage(const UiElement& element, const Image& image);
    void addText(Engine& engine, const UiElement& element, const Text& text);
    void addFocusFrame(Engine& engine, const UiLayout& layout);
    void addTriangle(unsigned texture, const Vertex& a, const Vertex& b, const Vertex& c);
    void addPlainTriangle(Vertex a, Vertex b, Vertex c);   // white: in the current run's page, if it is one
    void addPlainQuad(glm::vec2 min, glm::vec2 max, glm::vec4 color);
    void flush();

    UiAtlas atlas_;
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
    };
    std::vector<Run> runs_;
    std::size_t drawCalls_ = 0;
};

}  // namespace engine
