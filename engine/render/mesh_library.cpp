#include "engine/render/mesh_library.h"

#include <fstream>

#include "engine/render/obj_loader.h"

namespace engine {

std::shared_ptr<const MeshData> MeshLibrary::find(const std::string& name,
                                                  const std::function<void(const std::string&)>& log) {
    if (auto it = meshes_.find(name); it != meshes_.end()) return it->second;
    std::shared_ptr<const MeshData>& slot = meshes_[name];
    if (auto shape = builtInMesh(name)) return slot = std::make_shared<const MeshData>(std::move(*shape));
    std::filesystem::path file = folder_ / name;
    std::ifstream in(file);
    std::string error = "no such file";
    if (in) {
        if (auto mesh = loadObj(in, error)) return slot = std::make_shared<const MeshData>(std::move(*mesh));
    }
    if (log) log("mesh '" + name + "': " + file.string() + ": " + error + "; drawing nothing");
    return slot;
}

MeshLibrary& meshes() {
    static MeshLibrary library;
    return library;
}

}  // namespace engine
