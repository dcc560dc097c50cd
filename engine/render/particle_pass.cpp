/*
 * Works out the particle positions on the CPU and streams them to the GPU, one system after
 * another. draw sets the state that all systems share, drawSystem fills points_, uploads it and
 * draws it, and draw then turns depth writes back on and blending off. The buffer and points_ are
 * reused, so a system must be drawn before the next one is filled in.
 */
#include "engine/render/particle_pass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/live_list.h"
#include "engine/render/particle_system.h"
#include "engine/render/shader_sources.h"

namespace engine {

namespace {
constexpr int kMaxParticles = 20000;
constexpr float kStreakSeconds = 0.03f;   // a raindrop's streak: how far it falls in this time
}  // namespace

ParticlePass::ParticlePass(bool gles, std::string& error) : gles_(gles) {
    // After a failed build the GL names stay 0, and the destructor skips them.
    if (!program_.build(shaders::kParticleVertex, shaders::kParticleFragment, gles, error)) return;
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

void ParticlePass::draw(Engine& engine, const FrameView& view, float share) {
    drawn_ = 0;
    const auto& systems = engine.global<LiveList<ParticleSystem>>().items();
    if (systems.empty()) return;
    program_.use();
    glUniformMatrix4fv(program_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform1f(program_.uniform("uPointScale"), 0.08f * static_cast<float>(view.viewport.y));
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.6 over 1 gives 0.6 + 0.4
    // = 1, where the colour's factors would give 0.76.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Without depth writes, a see-through particle cannot hide another that lies behind it but is
    // drawn later.
    glDepthMask(GL_FALSE);
    // Desktop GL ignores the shader's point size unless this is on; GLES has no such switch and
    // uses it anyway.
    if (!gles_) glEnable(GL_PROGRAM_POINT_SIZE);
    glBindVertexArray(vertexArray_);
    for (const ParticleSystem* system : systems) drawSystem(*system, view, share);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void ParticlePass::drawSystem(const ParticleSystem& system, const FrameView& view, float share) {
    bool rain = system.kind == ParticleKind::Rain;
    int count = std::clamp(static_cast<int>(std::lround(system.count * std::clamp(share, 0.0f, 1.0f))), 0, kMaxParticles);
    glm::vec3 centre = system.transform().position();
    glm::vec3 streak(0, system.fallSpeed() * kStreakSeconds, 0);
    points_.clear();
    for (int i = 0; i < count; ++i) {
        glm::vec3 p = centre + system.particleOffset(i, view.time);
        points_.push_back(p);
        // Each drop is a line of two vertices, so points_ holds twice the count. The second end
        // lies above the first, 14 * 0.03 = 0.42 up at speed 1.
        if (rain) points_.push_back(p + streak);
    }
    drawn_ += static_cast<std::size_t>(count);
    if (points_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points_.size() * sizeof(glm::vec3)), points_.data(),
                 GL_STREAM_DRAW);
    glUniform4fv(program_.uniform("uColor"), 1, glm::value_ptr(system.color));
    glUniform1i(program_.uniform("uRound"), rain ? 0 : 1);
    glDrawArrays(rain ? GL_LINES : GL_POINTS, 0, static_cast<GLsizei>(points_.size()));
}

}  // namespace engine
