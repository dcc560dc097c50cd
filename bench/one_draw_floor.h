// OneDrawFloor: the least a frame of a scene can cost on this GL: the triangles the scene
// pass would draw (those of every mesh renderer in the active camera's view, placed in
// the world and coloured once by the main light) in one draw call, with one trivial
// shader, into a framebuffer of the same size. The frame benchmark compares a rendered
// frame with it. Needs a current GL context.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/gl_program.h"
#include "engine/render/render_target.h"

namespace engine {
class Engine;
}  // namespace engine

namespace bench {

class OneDrawFloor {
public:
    OneDrawFloor(engine::Engine& engine, glm::ivec2 size);
    ~OneDrawFloor();
    OneDrawFloor(const OneDrawFloor&) = delete;
    OneDrawFloor& operator=(const OneDrawFloor&) = delete;

    bool ready() const { return ready_; }   // the shader built and the framebuffer is usable
    void draw() const;                      // clears, then the one draw
    std::size_t triangles() const { return indexCount_ / 3; }

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec4 color;
    };
    void gather(engine::Engine& engine, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) const;
    void upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);

    engine::RenderTarget target_;
    engine::GlProgram program_;
    int viewProjectionAt_ = -1;
    glm::mat4 viewProjection_{1};
    unsigned vertexArray_ = 0, buffers_[2] = {};   // vertices, indices
    std::size_t indexCount_ = 0;
    bool ready_ = false;
};

}  // namespace bench
