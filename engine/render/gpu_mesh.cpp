/*
 * Uploads a mesh into its own vertex and index buffers and draws many copies of it in one call.
 * The constructor records the per-vertex layout in a vertex array and switches on the per-instance
 * attributes, but leaves those without a source. drawInstances() points them at the wanted stretch
 * of the shared instance buffer just before drawing. That buffer belongs to the caller: it is not
 * deleted here and must hold the instances by the time of the draw.
 */
#include "engine/render/gpu_mesh.h"

#include <epoxy/gl.h>

namespace engine {

namespace {
constexpr GLuint kModelAttribute = 3;   // 3..6: the matrix columns
constexpr GLuint kColorAttribute = 7;
constexpr GLuint kVertexColorAttribute = 8;

const void* byteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }
}  // namespace

GpuMesh::GpuMesh(const MeshData& mesh, unsigned instanceBuffer)
    : boundsMin_(mesh.boundsMin), boundsMax_(mesh.boundsMax), instanceBuffer_(instanceBuffer) {
    indexCount_ = static_cast<int>(mesh.indices.size());
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // Each pointer call captures the buffer now bound to GL_ARRAY_BUFFER, so vertices_ must still
    // be bound here.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), byteOffset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), byteOffset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), byteOffset(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(kVertexColorAttribute);
    glVertexAttribPointer(kVertexColorAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          byteOffset(offsetof(MeshVertex, color)));
    glGenBuffers(1, &indices_);
    // The vertex array remembers this binding, so it must be bound already, and drawing need not
    // bind the indices again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    for (GLuint a = kModelAttribute; a <= kColorAttribute; ++a) {
        glEnableVertexAttribArray(a);
        // Divisor 1 steps the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

void GpuMesh::drawInstances(std::size_t first, std::size_t count) const {
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // The start is moved through the attribute offsets, since GL 3.3 and ES 3.0 have no
    // base-instance draw. With 80-byte instances, first = 10 gives base 800: matrix column 2 is
    // read from 832 and the colour from 864.
    std::size_t base = first * sizeof(MeshInstance);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              byteOffset(base + offsetof(MeshInstance, model) + column * sizeof(glm::vec4)));
    glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          byteOffset(base + offsetof(MeshInstance, color)));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
}

}  // namespace engine
