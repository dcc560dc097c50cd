// OBJ loader: positions (each with an optional r g b vertex colour), texture coordinates,
// normals and polygon faces (fanned into triangles) from a Wavefront OBJ file. Tools write
// OBJ with +Z toward the viewer; the loader mirrors X so a model faces the engine's +Z as
// it faced the tool's viewer.
#pragma once
#include <istream>
#include <optional>
#include <string>

#include "engine/render/mesh_data.h"

namespace engine {

// The mesh, or none with `error` naming the line.
std::optional<MeshData> loadObj(std::istream& in, std::string& error);

}  // namespace engine
