// MaterialLibrary: materials by asset name. Built in: default, asphalt, grass, lines,
// day_sky, night_sky, snow_sky; others come from <asset folder>/materials/<name>.json, read once.
// Process-wide like the type registry, because scene files name materials while loading.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/render/material.h"

namespace engine {

class MaterialLibrary {
public:
    MaterialLibrary();
    void setFolder(const std::filesystem::path& assets);   // where <name>.json files are looked up
    // The material of that name, or none with `error` set.
    std::optional<Material> find(const std::string& name, std::string& error);

private:
    std::map<std::string, Material, std::less<>> loaded_;
    std::filesystem::path folder_;
};

MaterialLibrary& materials();

}  // namespace engine
