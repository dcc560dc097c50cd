/*
 * Reads and writes a Sprite in JSON as its bare name, with null standing for the empty sprite both
 * ways.
 */
#include "engine/ui/sprite.h"

namespace engine {

bool Codec<Sprite>::read(const Json& v, Sprite& out, FieldContext& ctx) {
    if (v.is_null()) {
        out = {};
        return true;
    }
    if (!v.is_string()) return readFailed(ctx, "a sprite name or null", v);
    out.name = v.get<std::string>();
    return true;
}

Json Codec<Sprite>::write(const Sprite& s) { return s.empty() ? Json() : Json(s.name); }

}  // namespace engine
