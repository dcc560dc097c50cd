// ParticlePass: draws every live ParticleSystem: rain as short streaks, snow as round
// flakes, each system one draw call from a vertex buffer refilled every frame.
#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/frame_view.h"
#include "engine/render/gl_program.h"

namespace engine {

class Engine;
class ParticleSystem;

class ParticlePass {
public:
    ParticlePass(bool gles, std::string& error);
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    void draw(Engine& engine, const FrameView& view);

private:
    void drawSystem(const ParticleSystem& system, const FrameView& view);

    GlProgram program_;
    bool gles_ = false;
    unsigned vertexArray_ = 0, buffer_ = 0;
    std::vector<glm::vec3> points_;
};

}  // namespace engine
