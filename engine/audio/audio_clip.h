// AudioClip: a sound by asset name. "coin" is assets/sounds/coin.wav; a name with an
// extension is a path under assets/. The samples are loaded on first play and cached.
#pragma once
#include <string>

#include "engine/core/reflect.h"

namespace engine {

struct AudioClip {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

template <>
struct Codec<AudioClip> {
    static bool read(const Json& v, AudioClip& out, FieldContext& ctx);   // "name" or null
    static Json write(const AudioClip& clip);
};

}  // namespace engine
