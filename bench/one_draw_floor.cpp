/*
 * Flattens a scene into one vertex buffer and one index buffer, so that a frame is a single
 * indexed draw. The constructor does the costly work once: it builds the shader, takes the active
 * camera's matrix, gathers the visible meshes and uploads them. draw() only replays those buffers,
 * so a camera, light or object that moves later does not change the picture. Check ready() before
 * drawing, since construction can stop early.
 */
#include "one_draw_floor.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/live_list.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/view_frustum.h"

namespace bench {

namespace {

const char* const kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

constexpr glm::vec3 kAmbient{0.45f};

}  // namespace

OneDrawFloor::OneDrawFloor(engine::Engine& engine, glm::ivec2 size) : target_(size) {
    std::string error;
    // An early return leaves ready_ false and the buffer names at 0. The third argument to build()
    // is true when the context is GLES.
    if (!target_.complete() || !program_.build(kVertex, kFragment, !epoxy_is_desktop_gl(), error)) return;
    viewProjectionAt_ = program_.uniform("uViewProjection");
    // Without an active camera the matrix stays the identity, so world coordinates serve as clip
    // coordinates.
    if (engine::Camera* camera = engine::Camera::active(engine))
        viewProjection_ = camera->projection(static_cast<float>(size.x) / static_cast<float>(size.y)) * camera->view();
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    gather(engine, vertices, indices);
    upload(vertices, indices);
    ready_ = true;
}

OneDrawFloor::~OneDrawFloor() {
    // GL ignores the name 0 here, so this also holds when upload() never ran.
    glDeleteBuffers(2, buffers_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

// Every mesh in view, its corners placed in the world and lit once; its triangles index
// them as the mesh's own do.
void OneDrawFloor::gather(engine::Engine& engine, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) const {
    engine::ViewFrustum frustum(viewProjection_);
    engine::Light* light = engine::Light::main(engine);
    // The dot product below needs the direction towards the light, hence the minus. With no main
    // light, it comes from straight above.
    glm::vec3 toLight = light ? -light->direction() : glm::vec3(0, 1, 0);
    for (engine::MeshRenderer* r : engine.global<engine::LiveList<engine::MeshRenderer>>().items()) {
        auto mesh = engine::meshes().find(r->mesh, [](const std::string&) {});
        if (!mesh) continue;
        glm::mat4 model = r->transform().localToWorld();
        // Tested before the vertex loop, so a mesh out of view adds neither vertices nor indices.
        if (!frustum.sees(engine::BoundingSphere::around(mesh->boundsMin, mesh->boundsMax, model))) continue;
        // A mesh's indices count from 0, but its vertices land after those already gathered. If 24
        // are there, its index 0 becomes 24.
        auto first = static_cast<std::uint32_t>(vertices.size());
        for (const engine::MeshVertex& v : mesh->vertices) {
            // The model matrix may scale the normal, so it is brought back to unit length before
            // the dot product.
            glm::vec3 normal = glm::normalize(glm::mat3(model) * v.normal);
            // A face turned away gets 0.45, one facing the light 0.45 + 0.55 = 1, so the factor
            // never needs clamping above.
            glm::vec3 lit = kAmbient + (1.0f - kAmbient) * std::max(glm::dot(normal, toLight), 0.0f);
            vertices.push_back({glm::vec3(model * glm::vec4(v.position, 1)), r->material.color * glm::vec4(lit, 1)});
        }
        for (std::uint32_t index : mesh->indices) indices.push_back(first + index);
    }
}

void OneDrawFloor::upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    indexCount_ = indices.size();
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(2, buffers_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The attribute remembers the buffer bound to GL_ARRAY_BUFFER at this call, so buffers_[0]
    // must be bound first.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, color)));
    // The vertex array records this binding, so it must be made while the array is bound; draw()
    // then binds only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    // Unbound so that later index buffer bindings elsewhere do not alter this vertex array.
    glBindVertexArray(0);
}

void OneDrawFloor::draw() const {
    target_.bind();
    glViewport(0, 0, target_.size().x, target_.size().y);
    glClearColor(0.6f, 0.75f, 0.9f, 1);
    // glClear obeys the depth mask: with writes left off by an earlier pass, the old depth would
    // survive the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    program_.use();
    glUniformMatrix4fv(viewProjectionAt_, 1, GL_FALSE, glm::value_ptr(viewProjection_));
    glBindVertexArray(vertexArray_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount_), GL_UNSIGNED_INT, nullptr);
}

}  // namespace bench
