// ShelfPacker: places rectangles one at a time in a fixed area, in rows ("shelves") as
// tall as the rectangle that opened them. A rectangle goes on the shortest shelf that has
// room for it, so pictures of a few sizes pack tightly; nothing is ever moved or freed.
#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class ShelfPacker {
public:
    explicit ShelfPacker(glm::ivec2 area) : area_(area) {}
    std::optional<glm::ivec2> place(glm::ivec2 size);   // its lower left corner; none when it does not fit
    glm::ivec2 area() const { return area_; }

private:
    struct Shelf {
        int y, height, usedWidth;
    };
    glm::ivec2 area_;
    std::vector<Shelf> shelves_;
    int usedHeight_ = 0;
};

}  // namespace engine
