// MeshData: a triangle mesh in memory (positions, normals, texture coordinates, vertex
// colours, indices) and its bounds. Built-in shapes follow the engine's axes (+Y up, +Z forward):
//   box      1x1x1, centred          plane  10x10 in XZ, facing +Y
//   quad     1x1 in XY, facing -Z    sphere diameter 1
//   cylinder diameter 1, height 2 along Y    cone  diameter 1, height 1, apex up
//   wheel    diameter 1, width 0.4, axle along X (it rolls about X)
// Indices are stored so that faces toward the camera wind counter-clockwise on screen.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::vec4 color{1};   // multiplies the material's colour, so one mesh can carry several
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    glm::vec3 boundsMin{0};
    glm::vec3 boundsMax{0};

    void computeBounds();
    void weld();   // one vertex for each distinct corner, so indexed drawing can reuse them
    // Adds a triangle given in outward counter-clockwise order (as in most tools).
    void addTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);
};

std::optional<MeshData> builtInMesh(std::string_view name);   // none for an unknown name

}  // namespace engine
