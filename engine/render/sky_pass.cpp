#include "engine/render/sky_pass.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/shader_sources.h"

namespace engine {

SkyPass::SkyPass(TextureCache& textures, bool gles, std::string& error) : textures_(textures) {
    if (!program_.build(shaders::kSkyVertex, shaders::kSkyFragment, gles, error)) return;
    glGenVertexArrays(1, &vertexArray_);
    program_.use();
    glUniform1i(program_.uniform("uTexture"), 0);
}

SkyPass::~SkyPass() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

void SkyPass::draw(const Material& sky, const FrameView& view) {
    glm::mat4 rotationOnly = glm::mat4(glm::mat3(view.view));
    glm::mat4 inverse = glm::inverse(view.projection * rotationOnly);
    program_.use();
    glUniformMatrix4fv(program_.uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform4fv(program_.uniform("uColor"), 1, glm::value_ptr(sky.color));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.get(sky.texture).id);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace engine
