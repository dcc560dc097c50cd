// Material: how a surface looks: a colour, a main texture (a procedural name such as
// "asphalt", or a picture under the asset folder), texture tiling and a shader ("lit" or
// "unlit"). Materials are values: the game changes a renderer's colour or texture at run
// time without touching other renderers. Scene files give an asset name
// ("night_sky", see MaterialLibrary) or an inline {"color", "texture", "shader", "tiling"}.
#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/reflect.h"

namespace engine {

struct Material {
    std::string name;         // the asset it came from; empty when given inline
    glm::vec4 color{1};
    std::string texture;      // empty: plain colour
    std::string shader = "lit";
    glm::vec2 tiling{1};

    bool unlit() const { return shader == "unlit"; }
    bool operator==(const Material&) const = default;
    static void reflect(Reflect<Material>& r);
};

template <>
struct Codec<Material> {
    static bool read(const Json& v, Material& out, FieldContext& ctx);
    static Json write(const Material& m);
};

}  // namespace engine
