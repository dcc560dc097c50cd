// GpuMesh: a mesh's vertices and indices on the GPU, in a vertex array that also reads
// per-instance model matrices and colours from the renderer's instance buffer; and the
// mesh's bounds, to tell whether an instance is in view.
#pragma once
#include <cstddef>

#include <glm/glm.hpp>

#include "engine/render/mesh_data.h"
#include "engine/render/view_frustum.h"

namespace engine {

// One drawn copy of a mesh.
struct MeshInstance {
    glm::mat4 model;
    glm::vec4 color;
};

class GpuMesh {
public:
    GpuMesh(const MeshData& mesh, unsigned instanceBuffer);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Draws `count` instances starting at instance `first` of the instance buffer.
    void drawInstances(std::size_t first, std::size_t count) const;
    BoundingSphere bounds(const glm::mat4& model) const { return BoundingSphere::around(boundsMin_, boundsMax_, model); }

private:
    glm::vec3 boundsMin_, boundsMax_;
    unsigned vertexArray_ = 0, vertices_ = 0, indices_ = 0, instanceBuffer_ = 0;
    int indexCount_ = 0;
};

}  // namespace engine
