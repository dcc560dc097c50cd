// MeshLibrary: meshes by name, built once and shared: the built-in shapes, and OBJ files
// by asset path ("models/car.obj", under the asset folder). A mesh that cannot be had is
// logged once and reads as none. Process-wide, like MaterialLibrary: meshes do not depend
// on which engine draws them, and physics asks for their bounds without a renderer.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/mesh_data.h"

namespace engine {

class MeshLibrary {
public:
    void setFolder(const std::filesystem::path& assets) { folder_ = assets; }
    // The mesh of that name, or null (with one line to `log` the first time).
    std::shared_ptr<const MeshData> find(const std::string& name, const std::function<void(const std::string&)>& log);

private:
    std::map<std::string, std::shared_ptr<const MeshData>, std::less<>> meshes_;
    std::filesystem::path folder_;
};

MeshLibrary& meshes();

}  // namespace engine
