/*
 * Finds materials by name, first among those held in memory, then as a JSON file in the materials
 * folder. The constructor puts the built-in ones in memory, so a file with a built-in's name is
 * not read. A file that reads well is kept for later calls, while a failed one is not remembered
 * and is tried again next time. Callers get copies, so changing one leaves the library as it was.
 */
#include "engine/render/material_library.h"

#include "engine/core/data_files.h"

namespace engine {

namespace {
Material builtIn(const char* name, glm::vec4 color, const char* texture, const char* shader = "lit",
                 glm::vec2 tiling = glm::vec2(1)) {
    return Material{name, color, texture, shader, tiling};
}

// Reads a material file; problems become one line in `error`.
struct FileContext : FieldContext {
    explicit FileContext(std::string file) : file_(std::move(file)) {}
    Object* resolveObject(std::string_view, Object*, std::string& error) override {
        error = "materials take no references";
        return nullptr;
    }
    // There is no later stage to wait for when a single file is read, so the fix runs at once.
    void defer(std::function<void()> fix) override { fix(); }
    std::string location() const override { return file_; }
    std::string file_;
};
}  // namespace

MaterialLibrary::MaterialLibrary() {
    for (Material m : {builtIn("default", glm::vec4(1), ""),
                       builtIn("asphalt", glm::vec4(1), "asphalt", "lit", glm::vec2(4)),
                       builtIn("grass", glm::vec4(1), "grass", "lit", glm::vec2(8)),
                       builtIn("lines", glm::vec4(1), "lines"),
                       builtIn("day_sky", glm::vec4(1), "sky_day", "unlit"),
                       builtIn("night_sky", glm::vec4(1), "sky_night", "unlit"),
                       builtIn("snow_sky", glm::vec4(1), "sky_overcast", "unlit")})
        loaded_[m.name] = m;
}

void MaterialLibrary::setFolder(const std::filesystem::path& assets) { folder_ = assets / "materials"; }

std::optional<Material> MaterialLibrary::find(const std::string& name, std::string& error) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    std::string problem;
    // With no folder set the path stays empty, and names that are not in memory fail below.
    std::filesystem::path file = folder_.empty() ? std::filesystem::path() : assetFile(folder_, name + ".json", problem);
    if (file.empty()) {
        error = "no material '" + clipped(name) + "'";
        return std::nullopt;
    }
    Json doc = readJsonFile(file, error);
    if (!error.empty()) return std::nullopt;
    FileContext ctx(file.string());
    Material m;
    // A document that is not an object is passed on as null, which Codec rejects. A bare string
    // would be taken as a material name and looked up again, without end if the file named itself.
    if (!Codec<Material>::read(doc.is_object() ? doc : Json(), m, ctx) || !ctx.errors.empty()) {
        error = ctx.errors.empty() ? file.string() + ": not a material" : ctx.errors.front();
        return std::nullopt;
    }
    // The lookup name replaces any "name" in the file.
    m.name = name;
    return loaded_[name] = m;
}

MaterialLibrary& materials() {
    static MaterialLibrary library;
    return library;
}

}  // namespace engine
