/*
 * Reads and writes materials as JSON. A string is looked up by name in the material library and
 * copied; an object is read key by key through the reflected fields. The library reads its own
 * files through the same Codec, so scene files and material files accept the same inline form.
 */
#include "engine/render/material.h"

#include "engine/render/material_library.h"

namespace engine {

void Material::reflect(Reflect<Material>& r) {
    r.field("name", &Material::name)
        .field("color", &Material::color)
        .field("texture", &Material::texture)
        .field("shader", &Material::shader)
        .field("tiling", &Material::tiling);
}

namespace {
bool knownShader(const std::string& shader) { return shader == "lit" || shader == "unlit"; }

bool readInline(const Json& v, Material& out, FieldContext& ctx) {
    const TypeInfo& info = typeInfo<Material>();
    // Filled apart from out: keys left out keep Material's defaults, and a failed read leaves out
    // as it was.
    Material result;
    bool ok = true;
    for (auto& [key, value] : v.items()) {
        const FieldInfo* f = info.field(key);
        if (!f) {
            ctx.error("unknown material key '" + clipped(key) + "'");
            ok = false;
            continue;
        }
        // The read stands before && so that it still runs after an earlier failure and one pass
        // reports every bad key.
        ok = f->read(&result, value, ctx) && ok;
    }
    if (!knownShader(result.shader)) {
        ctx.error("unknown shader '" + clipped(result.shader) + "' (lit or unlit)");
        return false;
    }
    if (ok) out = result;
    return ok;
}
}  // namespace

bool Codec<Material>::read(const Json& v, Material& out, FieldContext& ctx) {
    if (v.is_object()) return readInline(v, out, ctx);
    if (!v.is_string()) return readFailed(ctx, "a material name or {\"color\", \"texture\", \"shader\"}", v);
    std::string error;
    auto found = materials().find(v.get<std::string>(), error);
    if (!found) {
        ctx.error(error);
        return false;
    }
    out = *found;
    return true;
}

// Writes the inline form even for a library material, so reading it back does not depend on the
// library.
Json Codec<Material>::write(const Material& m) {
    Json j = {{"color", Codec<glm::vec4>::write(m.color)},
              {"texture", m.texture},
              {"shader", m.shader},
              {"tiling", Codec<glm::vec2>::write(m.tiling)}};
    if (!m.name.empty()) j["name"] = m.name;
    return j;
}

}  // namespace engine
