// CanvasList: the live canvases of an engine, so layout need not search the scenes.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Canvas;

class CanvasList {
public:
    void add(Canvas& canvas);
    void remove(Canvas& canvas);
    const std::vector<Ref<Canvas>>& canvases() const { return canvases_; }
    std::uint64_t version() const { return version_; }   // bumped on every change

private:
    std::vector<Ref<Canvas>> canvases_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
