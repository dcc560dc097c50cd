// ParticlePass: draws every live ParticleSystem: rain as short streaks, snow as round
// flakes, each system one draw call from a vertex buffer refilled every frame. A quality
// level may draw only a share of each system's particles.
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

    void draw(Engine& engine, const FrameView& view, float share = 1);   // share: 0..1 of each count
    std::size_t lastCount() const { return drawn_; }                       // particles of the last draw

private:
    void drawSystem(const ParticleSystem& system, const FrameView& view, float share);

    GlProgram program_;
    bool gles_ = false;
    unsigned vertexArray_ = 0, buffer_ = 0;
    std::vector<glm::vec3> points_;
    std::size_t drawn_ = 0;
};

}  // namespace engine
