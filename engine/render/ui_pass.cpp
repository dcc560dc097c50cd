/*
 * Draws the UI in one pass: draw() walks the layout's elements in order, turns images and text
 * into triangles in vertices_, and flush() uploads them together and issues one draw call per
 * entry of runs_. A run is a stretch of consecutive triangles with the same texture, so paint
 * order is kept and elements on one atlas page merge. Plain shapes borrow a white spot from the
 * current page to avoid breaking a run. Colours are premultiplied before they reach a vertex, to
 * match the blend function that draw() sets.
 */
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

// Half-clear red (1, 0, 0, 0.5) becomes (0.5, 0, 0, 0.5).
glm::vec4 premultiplied(glm::vec4 color) { return {glm::vec3(color) * color.a, color.a}; }

// How large the whole sprite is drawn, in pixels: a sliced one by its border's scale.
glm::vec2 drawnSize(const UiElement& element, const Image& image) {
    const ScreenRect& rect = element.screen;
    // The lengths of the transform's first two columns are the pixels per unit along each local
    // axis, whatever the rotation.
    glm::vec2 perUnit(glm::length(glm::vec2(rect.toScreen[0])), glm::length(glm::vec2(rect.toScreen[1])));
    // sliceSize units show a sliceBorder share of the picture: 10 units at 0.25 put the whole
    // picture at 40 units. A border can't exceed half, as two of them share a side.
    if (image.sliceBorder > 0) return perUnit * image.sliceSize / std::min(image.sliceBorder, 0.5f);
    return perUnit * (rect.max - rect.min);
}
}  // namespace

UiPass::UiPass(TextureCache& textures, FontFace* font, FontFace* bold, bool gles, std::string& error)
    : atlas_(textures), font_(font), bold_(bold ? bold : font) {
    // On failure no vertex array is made, which is why the destructor tests for one.
    if (!program_.build(shaders::kUiVertex, shaders::kUiFragment, gles, error)) return;
    program_.use();
    glUniform1i(program_.uniform("uTexture"), 0);
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    // Each attribute pointer remembers the buffer bound when it is set, so the buffer must be
    // bound first. Refilling keeps the same id, so flush() needs only the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    auto attribute = [](unsigned index, int floats, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), byteOffset(offset));
    };
    attribute(0, 2, offsetof(Vertex, position));
    attribute(1, 4, offsetof(Vertex, color));
    attribute(2, 2, offsetof(Vertex, uv));
    attribute(3, 4, offsetof(Vertex, region));
    attribute(4, 3, offsetof(Vertex, slice));
    glBindVertexArray(0);
}

UiPass::~UiPass() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

void UiPass::addTriangle(unsigned texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    // Only the last run can grow. Joining an earlier run with the same texture would paint this
    // triangle beneath what came between.
    if (runs_.empty() || runs_.back().texture != texture) runs_.push_back({texture, 0});
    vertices_.insert(vertices_.end(), {a, b, c});
    runs_.back().vertices += 3;
}

void UiPass::addPlainTriangle(Vertex a, Vertex b, Vertex c) {
    // Stays on the last run's texture if that is a page with a white spot; after a lent picture or
    // an oversized page it moves to a page that has one.
    unsigned texture = runs_.empty() ? 0 : runs_.back().texture;
    std::optional<glm::vec2> spot = atlas_.whiteUv(texture);
    if (!spot) {
        AtlasRegion white = atlas_.white();
        texture = white.texture;
        spot = white.uvMin;
    }
    // A region of zero size makes each corner read the white spot, whatever its own UV.
    a.region = b.region = c.region = glm::vec4(*spot, 0, 0);
    addTriangle(texture, a, b, c);
}

void UiPass::addPlainQuad(glm::vec2 min, glm::vec2 max, glm::vec4 color) {
    Vertex a{min, color}, b{{max.x, min.y}, color}, c{max, color}, d{{min.x, max.y}, color};
    addPlainTriangle(a, b, c);
    addPlainTriangle(a, c, d);
}

void UiPass::addImage(const UiElement& element, const Image& image) {
    glm::vec4 color = image.color * glm::vec4(1, 1, 1, element.alpha);
    if (color.a <= 0) return;   // a see-through hit area: blending it changes no pixel
    color = premultiplied(color);
    AtlasRegion region = atlas_.sprite(image.sprite.name, drawnSize(element, image));
    // Kept between calls so its storage is reused from image to image.
    static thread_local std::vector<UiCorner> corners;
    corners.clear();
    SliceShape shape = imageTriangles(element.screen.min, element.screen.max, image, corners, region.visible);
    glm::vec3 slice(shape.middlePerBorder, shape.border);
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        auto vertex = [&](const UiCorner& c) {
            return Vertex{element.screen.screenPoint(c.local), color, c.uv, region.placement(), slice};
        };
        if (region.plain) addPlainTriangle(vertex(corners[i]), vertex(corners[i + 1]), vertex(corners[i + 2]));
        else addTriangle(region.texture, vertex(corners[i]), vertex(corners[i + 1]), vertex(corners[i + 2]));
    }
}

void UiPass::addText(Engine& engine, const UiElement& element, const Text& text) {
    glm::vec4 color = text.color * glm::vec4(1, 1, 1, element.alpha);
    if (color.a <= 0) return;
    color = premultiplied(color);
    const ScreenRect& rect = element.screen;
    float pixelsPerUnit = glm::length(glm::vec2(rect.toScreen[0]));
    FontFace& face = text.fontStyle == FontStyle::Bold ? *bold_ : *font_;
    // Glyphs are baked for their size in pixels but laid out in the rect's units: a font size of
    // 20 at 1.5 pixels per unit asks for 30, while wrapping still uses 20.
    const GlyphBitmap& bitmap = face.bitmap(FontFace::bakeSize(static_cast<float>(text.fontSize) * pixelsPerUnit));
    if (bitmap.glyphs.empty()) return;
    const TextLayout& layout = layouter_.layout(bitmap, text.text, static_cast<float>(text.fontSize), rect.min, rect.max, text.alignment);
    AtlasRegion region = atlas_.glyphs(face, bitmap);
    auto vertex = [&](glm::vec2 local, glm::vec2 uv) { return Vertex{rect.screenPoint(local), color, uv, region.placement()}; };
    for (const PlacedGlyph& g : layout.glyphs) {
        Vertex a = vertex(g.min, g.uvMin), b = vertex({g.max.x, g.min.y}, {g.uvMax.x, g.uvMin.y});
        Vertex c = vertex(g.max, g.uvMax), d = vertex({g.min.x, g.max.y}, {g.uvMin.x, g.uvMax.y});
        addTriangle(region.texture, a, b, c);
        addTriangle(region.texture, a, c, d);
    }
    InputField* focused = engine.global<InputFocus>().field.get();
    // The caret belongs to the one Text that the focused field edits, matched by address, and is
    // drawn after the glyphs.
    if (focused && focused->textComponent.get() == &text && focused->caretVisible()) {
        // Leaves a gap of 1 unit after the last glyph, so the caret covers end.x + 1 to end.x + 3.
        // descent is negative, which puts the bottom below the baseline.
        glm::vec2 bottom = layout.end + glm::vec2(1, layout.descent), top = layout.end + glm::vec2(1 + kCaretWidth, layout.ascent);
        Vertex a{rect.screenPoint(bottom), color}, c{rect.screenPoint(top), color};
        Vertex b{rect.screenPoint({top.x, bottom.y}), color}, d{rect.screenPoint({bottom.x, top.y}), color};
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
        // Bounds from 100 to 200 give a frame from 96 to 204, its strips 4 pixels thick. The
        // strips overlap at the corners, which doesn't show because the colour is opaque.
        glm::vec2 lo = element.boundsMin - kFocusFrameWidth, hi = element.boundsMax + kFocusFrameWidth;
        addPlainQuad(lo, {hi.x, lo.y + kFocusFrameWidth}, kFocusFrameColor);
        addPlainQuad({lo.x, hi.y - kFocusFrameWidth}, hi, kFocusFrameColor);
        addPlainQuad(lo, {lo.x + kFocusFrameWidth, hi.y}, kFocusFrameColor);
        addPlainQuad({hi.x - kFocusFrameWidth, lo.y}, hi, kFocusFrameColor);
        return;
    }
}

void UiPass::flush() {
    // Reset before the early return, so an empty frame counts no draws.
    drawCalls_ = 0;
    if (vertices_.empty()) return;
    glBindVertexArray(vertexArray_);
    buffer_.fill(vertices_.data(), vertices_.size(), sizeof(Vertex));
    glActiveTexture(GL_TEXTURE0);
    std::size_t first = 0;
    for (const Run& run : runs_) {
        // Bound here for each run, since packing into the atlas binds textures of its own while
        // triangles are gathered.
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(run.vertices));
        // Runs of 6, 12 and 6 vertices start at 0, 6 and 18. This holds because addTriangle adds
        // to vertices_ and the last run together.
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
        // Without a font, text is skipped and images still draw.
        if (auto* image = dynamic_cast<Image*>(graphic)) addImage(element, *image);
        else if (auto* text = dynamic_cast<Text*>(graphic); text && font_) addText(engine, element, *text);
    }
    // Added last so that the frame lies over every element.
    addFocusFrame(engine, layout);
    program_.use();
    glUniform2f(program_.uniform("uScreen"), static_cast<float>(viewport.x), static_cast<float>(viewport.y));
    // Order alone decides what covers what, so depth testing is off for the pass.
    glDisable(GL_DEPTH_TEST);
    // A mirrored rect reverses its triangles' winding, and culling could drop them.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source is added as it is because its alpha is already multiplied in; GL_SRC_ALPHA here
    // would apply it twice and darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    flush();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
