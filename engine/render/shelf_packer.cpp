/*
 * Hands out rectangle corners shelf by shelf.
 */
#include "engine/render/shelf_packer.h"

namespace engine {

std::optional<glm::ivec2> ShelfPacker::place(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0 || size.x > area_.x) return std::nullopt;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_)
        if (shelf.height >= size.y && shelf.usedWidth + size.x <= area_.x && (!best || shelf.height < best->height))
            best = &shelf;
    if (!best) {
        if (usedHeight_ + size.y > area_.y) return std::nullopt;
        // In an area 100 wide, 60x20 opens a shelf at y 0, 30x10 joins it at x 60, and 20x10 opens
        // another at y 20.
        best = &shelves_.emplace_back(Shelf{usedHeight_, size.y, 0});
        usedHeight_ += size.y;
    }
    glm::ivec2 corner{best->usedWidth, best->y};
    best->usedWidth += size.x;
    return corner;
}

}  // namespace engine
