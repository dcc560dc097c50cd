// Sprite: a picture by asset name ("ui/pause", a texture under assets/); empty for none.
// The renderer loads and caches the texture behind each name.
#pragma once
#include <string>

#include "engine/core/reflect.h"

namespace engine {

struct Sprite {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const Sprite&) const = default;
};

template <>
struct Codec<Sprite> {
    static bool read(const Json& v, Sprite& out, FieldContext& ctx);   // "name" or null
    static Json write(const Sprite& s);
};

}  // namespace engine
