#include "engine/render/ui_pass.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/engine.h"
#include "engine/render/image_geometry.h"
#include "engine/render/shader_sources.h"
#include "engine/render/text_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {
const void* byteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }
constexpr float kCaretWidth = 2;   // reference units
constexpr float kFocusFrameWidth = 4;   // pixels
constexpr glm::vec4 kFocusFrameColor{1, 0.95f, 0.6f, 1};
}  // namespace

UiPass::UiPass(TextureCache& textures, FontFace* font, FontFace* bold, bool gles, std::string& error)
    : textures_(textures), font_(font), bold_(bold ? bold : font) {
    if (!program_.build(shaders::kUiVertex, shaders::kUiFragment, gles, error)) return;
    program_.use();
    glUniform1i(program_.uniform("uTexture"), 0);
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), byteOffset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), byteOffset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), byteOffset(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

UiPass::~UiPass() {
    for (auto& [size, id] : glyphTextures_) glDeleteTextures(1, &id);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

void UiPass::addTriangle(unsigned texture, const Vertex& a, const Vertex& b, const Vertex& c,
                         std::optional<glm::vec2> solidUv) {
    if (!runs_.empty() && solidUv && runs_.back().texture == textures_.white().id) {
        // A run of plain quads before text: drawn from the text's solid patch instead.
        Run& plain = runs_.back();
        for (std::size_t i = vertices_.size() - plain.vertices; i < vertices_.size(); ++i) vertices_[i].uv = *solidUv;
        plain.texture = texture;
        plain.solidUv = solidUv;
    }
    if (runs_.empty() || runs_.back().texture != texture) runs_.push_back({texture, 0, solidUv});
    vertices_.insert(vertices_.end(), {a, b, c});
    runs_.back().vertices += 3;
}

void UiPass::addPlainTriangle(Vertex a, Vertex b, Vertex c) {
    if (runs_.empty() || !runs_.back().solidUv) return addTriangle(textures_.white().id, a, b, c);
    a.uv = b.uv = c.uv = *runs_.back().solidUv;
    addTriangle(runs_.back().texture, a, b, c);
}

void UiPass::addImage(const UiElement& element, const Image& image) {
    glm::vec4 color = image.color * glm::vec4(1, 1, 1, element.alpha);
    if (color.a <= 0) return;   // a see-through hit area: blending it changes no pixel
    static thread_local std::vector<UiCorner> corners;
    corners.clear();
    imageTriangles(element.screen.min, element.screen.max, image, corners);
    unsigned texture = textures_.get(image.sprite.name).id;
    bool plain = texture == textures_.white().id;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        auto vertex = [&](const UiCorner& c) { return Vertex{element.screen.screenPoint(c.local), c.uv, color}; };
        if (plain) addPlainTriangle(vertex(corners[i]), vertex(corners[i + 1]), vertex(corners[i + 2]));
        else addTriangle(texture, vertex(corners[i]), vertex(corners[i + 1]), vertex(corners[i + 2]));
    }
}

unsigned UiPass::glyphTexture(const FontFace& face, const GlyphBitmap& bitmap) {
    auto it = glyphTextures_.find({&face, bitmap.pixelSize});
    if (it != glyphTextures_.end()) return it->second;
    unsigned id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, bitmap.size.x, bitmap.size.y, 0, GL_RED, GL_UNSIGNED_BYTE,
                 bitmap.coverage.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Coverage reads as white with that alpha, so one shader draws pictures and text.
    const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    for (int i = 0; i < 4; ++i) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + i, swizzle[i]);
    return glyphTextures_[{&face, bitmap.pixelSize}] = id;
}

void UiPass::addText(Engine& engine, const UiElement& element, const Text& text) {
    glm::vec4 color = text.color * glm::vec4(1, 1, 1, element.alpha);
    if (color.a <= 0) return;
    const ScreenRect& rect = element.screen;
    float pixelsPerUnit = glm::length(glm::vec2(rect.toScreen[0]));
    FontFace& face = text.fontStyle == FontStyle::Bold ? *bold_ : *font_;
    const GlyphBitmap& bitmap = face.bitmap(FontFace::bakeSize(static_cast<float>(text.fontSize) * pixelsPerUnit));
    if (bitmap.glyphs.empty()) return;
    const TextLayout& layout = layouter_.layout(bitmap, text.text, static_cast<float>(text.fontSize), rect.min, rect.max, text.alignment);
    unsigned texture = glyphTexture(face, bitmap);
    for (const PlacedGlyph& g : layout.glyphs) {
        Vertex a{rect.screenPoint(g.min), g.uvMin, color};
        Vertex b{rect.screenPoint({g.max.x, g.min.y}), {g.uvMax.x, g.uvMin.y}, color};
        Vertex c{rect.screenPoint(g.max), g.uvMax, color};
        Vertex d{rect.screenPoint({g.min.x, g.max.y}), {g.uvMin.x, g.uvMax.y}, color};
        addTriangle(texture, a, b, c, bitmap.solidUv);
        addTriangle(texture, a, c, d, bitmap.solidUv);
    }
    InputField* focused = engine.global<InputFocus>().field.get();
    if (focused && focused->textComponent.get() == &text && focused->caretVisible()) {
        glm::vec2 bottom = layout.end + glm::vec2(1, layout.descent), top = layout.end + glm::vec2(1 + kCaretWidth, layout.ascent);
        Vertex a{rect.screenPoint(bottom), {0, 0}, color}, c{rect.screenPoint(top), {1, 1}, color};
        Vertex b{rect.screenPoint({top.x, bottom.y}), {1, 0}, color}, d{rect.screenPoint({bottom.x, top.y}), {0, 1}, color};
        addPlainTriangle(a, b, c);
        addPlainTriangle(a, c, d);
    }
}

// A bright frame just outside the control that Return would press.
void UiPass::addFocusFrame(Engine& engine, const UiLayout& layout) {
    auto* ui = engine.system<UiSystem>();
    const Object* focused = ui ? ui->keyboardFocus().focused() : nullptr;
    if (!focused) return;
    for (const UiElement& element : layout.elements()) {
        if (element.object != focused) continue;
        glm::vec2 lo = element.boundsMin - kFocusFrameWidth, hi = element.boundsMax + kFocusFrameWidth;
        auto bar = [&](glm::vec2 a, glm::vec2 c) {
            Vertex va{a, {0, 0}, kFocusFrameColor}, vb{{c.x, a.y}, {1, 0}, kFocusFrameColor};
            Vertex vc{c, {1, 1}, kFocusFrameColor}, vd{{a.x, c.y}, {0, 1}, kFocusFrameColor};
            addPlainTriangle(va, vb, vc);
            addPlainTriangle(va, vc, vd);
        };
        bar(lo, {hi.x, lo.y + kFocusFrameWidth});
        bar({lo.x, hi.y - kFocusFrameWidth}, hi);
        bar(lo, {lo.x + kFocusFrameWidth, hi.y});
        bar({hi.x - kFocusFrameWidth, lo.y}, hi);
        return;
    }
}

void UiPass::flush() {
    drawCalls_ = 0;
    if (vertices_.empty()) return;
    glBindVertexArray(vertexArray_);
    buffer_.fill(vertices_.data(), vertices_.size(), sizeof(Vertex));
    glActiveTexture(GL_TEXTURE0);
    std::size_t first = 0;
    for (const Run& run : runs_) {
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(run.vertices));
        first += run.vertices;
        ++drawCalls_;
    }
}

void UiPass::draw(Engine& engine, const UiLayout& layout, glm::ivec2 viewport) {
    vertices_.clear();
    runs_.clear();
    for (const UiElement& element : layout.elements()) {
        Graphic* graphic = element.graphic;
        if (!graphic || !graphic->isActiveAndEnabled() || element.alpha <= 0) continue;
        if (auto* image = dynamic_cast<Image*>(graphic)) addImage(element, *image);
        else if (auto* text = dynamic_cast<Text*>(graphic); text && font_) addText(engine, element, *text);
    }
    addFocusFrame(engine, layout);
    program_.use();
    glUniform2f(program_.uniform("uScreen"), static_cast<float>(viewport.x), static_cast<float>(viewport.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    flush();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
