// Screen boxes of what the UI shows: for every visible element under some roots, its
// rectangle, and for a text the box its glyphs take as the text layout places them, in
// screen pixels. Full-screen elements (backgrounds, shades) are left out: anything may lie
// on them. A text's plates are the rectangles of itself and of its parents: an element drawn
// before it that fills one of them exactly (a button's face, a toggle's check, a panel behind
// a label) is its background.
#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/render/font_face.h"

namespace layout_test {

struct Box {
    glm::vec2 min{0}, max{0};
    bool overlaps(const Box& other, float slack) const;   // by more than slack pixels each way
    bool inside(glm::vec2 screen, float slack) const;
    bool same(const Box& other, float slack) const;
    bool within(const Box& other, float slack) const;
};

struct ShownElement {
    std::string path;
    std::string text;                 // empty for a picture
    Box box;                          // the glyphs of a text, else the element's rectangle
    Box rect;                         // the element's rectangle
    std::vector<Box> plates;          // a text's own rectangle and its parents'
    std::vector<const engine::Object*> ancestors;   // nearest first
    const engine::Object* object = nullptr;
};

std::string pathOf(const engine::Object& object);

struct Fonts {
    engine::FontFace& regular;
    engine::FontFace& bold;
};

std::vector<ShownElement> shownElements(engine::Engine& engine, const Fonts& fonts, const std::vector<std::string>& roots);

}  // namespace layout_test
