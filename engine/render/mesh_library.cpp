/*
 * Resolves a mesh name once and remembers the outcome. A remembered entry is tried first, then the
 * built-in shapes, then an OBJ file below the folder, so a built-in name hides a file of the same
 * name.
 */
#include "engine/render/mesh_library.h"

#include <sstream>

#include "engine/core/data_files.h"

#include "engine/render/obj_loader.h"

namespace engine {

namespace {
constexpr std::size_t kMaxMeshBytes = std::size_t{64} << 20;   // far above any model the game draws
}  // namespace

std::shared_ptr<const MeshData> MeshLibrary::find(const std::string& name,
                                                  const std::function<void(const std::string&)>& log) {
    if (auto it = meshes_.find(name); it != meshes_.end()) return it->second;
    // The empty entry is made before loading, so a failure leaves a null behind and later calls
    // return it without reading or logging again.
    std::shared_ptr<const MeshData>& slot = meshes_[name];
    if (auto shape = builtInMesh(name)) return slot = std::make_shared<const MeshData>(std::move(*shape));
    std::string error, text;
    std::filesystem::path file = assetFile(folder_, name, error);
    if (!file.empty() && readDataFile(file, kMaxMeshBytes, text, error)) {
        std::istringstream in(text);
        if (auto mesh = loadObj(in, error)) return slot = std::make_shared<const MeshData>(std::move(*mesh));
    }
    if (log) log("mesh '" + clipped(name) + "': " + (file.empty() ? "" : file.string() + ": ") + error + "; drawing nothing");
    return slot;
}

MeshLibrary& meshes() {
    static MeshLibrary library;
    return library;
}

}  // namespace engine
