/*
 * Builds the dome's static mesh and a sampler once, then draws them with a given material each
 * frame. The constructor fills the buffers that draw binds through one vertex array, and belowDome
 * gives the matching clear colour for what the dome leaves uncovered. draw relies on depth left by
 * earlier passes and changes GL state around its one draw call.
 */
#include "engine/render/sky_pass.h"

#include <epoxy/gl.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/shader_sources.h"

namespace engine {

namespace {
constexpr int kAround = 24;
// Ring elevations in degrees: every 15 from the horizon up. Below the horizon only the
// frame's clear colour (the horizon's) shows: the ground hides nearly all of it, and a band
// of dome there cost a tenth of the frame's pixels in depth tests it always failed.
constexpr float kRingDegrees[] = {0, 15, 30, 45, 60, 75, 90};
constexpr int kRings = static_cast<int>(std::size(kRingDegrees)) - 1;   // bands between them

struct SkyVertex {
    glm::vec3 direction;
    glm::vec2 uv;
};
}  // namespace

SkyPass::SkyPass(TextureCache& textures, bool gles, std::string& error) : textures_(textures) {
    // On failure error is set by the build and every handle stays 0, which the destructor then
    // skips.
    if (!program_.build(shaders::kSkyVertex, shaders::kSkyFragment, gles, error)) return;
    program_.use();
    glUniform1i(program_.uniform("uTexture"), 0);
    std::vector<SkyVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (float elevation : kRingDegrees) {
        // One step more than kAround: the last column repeats the first direction but has u = 1
        // instead of 0, so the final segment does not run the whole texture backwards.
        for (int step = 0; step <= kAround; ++step) {
            float around = static_cast<float>(step) / kAround;
            float a = glm::radians(360 * around), e = glm::radians(elevation);
            // Elevation 0 gives v 0, the texture's bottom row, and 90 gives v 1. Step 6 of 24 is u
            // 0.25, which on the horizon points along +x.
            vertices.push_back({{std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a)}, {around, elevation / 90}});
        }
    }
    for (int ring = 0; ring < kRings; ++ring)
        for (int step = 0; step < kAround; ++step) {
            // Each ring holds 25 vertices, so ring 1, step 6 is vertex 31. The dome has 7 x 25 =
            // 175 vertices and 6 x 24 x 6 = 864 indices.
            auto at = [](int r, int s) { return static_cast<std::uint32_t>(r * (kAround + 1) + s); };
            indices.insert(indices.end(), {at(ring, step), at(ring + 1, step), at(ring, step + 1), at(ring, step + 1),
                                           at(ring + 1, step), at(ring + 1, step + 1)});
        }
    indexCount_ = static_cast<int>(indices.size());
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SkyVertex)), vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SkyVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SkyVertex), reinterpret_cast<const void*>(offsetof(SkyVertex, uv)));
    glGenBuffers(1, &indices_);
    // The element buffer binding is recorded in the bound vertex array, so this must happen before
    // that array is unbound; draw then needs to bind only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    glGenSamplers(1, &sampler_);
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

SkyPass::~SkyPass() {
    if (sampler_) glDeleteSamplers(1, &sampler_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (vertices_) glDeleteBuffers(1, &vertices_);
    if (indices_) glDeleteBuffers(1, &indices_);
}

// The dome's lowest edge, so the clear below it meets the dome without a seam.
glm::vec4 SkyPass::belowDome(const Material& sky) {
    // The same product of texture and tint that the sky's fragment shader computes, so the two
    // colours agree.
    return {glm::vec3(textures_.get(sky.texture).bottomRow * sky.color), 1};
}

void SkyPass::draw(const Material& sky, const FrameView& view) {
    // Going through mat3 drops the view's translation, so moving the camera never shifts the dome.
    glm::mat4 rotationOnly = view.projection * glm::mat4(glm::mat3(view.view));
    program_.use();
    glUniformMatrix4fv(program_.uniform("uViewRotationProjection"), 1, GL_FALSE, glm::value_ptr(rotationOnly));
    glUniform4fv(program_.uniform("uColor"), 1, glm::value_ptr(sky.color));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.get(sky.texture).id);
    glBindSampler(0, sampler_);
    // The shader puts the sky at depth 1.0, equal to the default cleared depth, which GL_LESS
    // would reject. Nearer surfaces still hide it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vertexArray_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    // The depth mask must be back on, since it also governs depth clears. Culling stays off and
    // the vertex array stays bound after this pass.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    // A bound sampler overrides the texture's own filtering and wrapping, so later users of unit 0
    // need it removed.
    glBindSampler(0, 0);
}

}  // namespace engine
