#include "engine/render/scene_pass.h"

#include <epoxy/gl.h>

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/live_list.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader_sources.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

ScenePass::ScenePass(TextureCache& textures, bool gles, std::string& error) : textures_(textures) {
    for (int variant = 0; variant <= kShadowVariant; ++variant) {
        std::string defines = variant == kShadowVariant ? "#define SHADOW\n"
                                                        : std::string(variant & 1 ? "#define LIT\n" : "") +
                                                              (variant & 2 ? "#define FOG\n" : "") +
                                                              (variant & 4 ? "#define TEXTURED\n" : "");
        GlProgram& program = programs_[variant];
        if (!program.build(shaders::kMeshVertex, shaders::kMeshFragment, gles, error, defines)) return;
        program.use();
        glUniform1i(program.uniform("uTexture"), 0);
    }
    glGenBuffers(1, &instanceBuffer_);
}

ScenePass::~ScenePass() {
    meshes_.clear();
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

const GpuMesh* ScenePass::mesh(Engine& engine, const std::string& name) {
    auto it = meshes_.find(name);
    if (it != meshes_.end()) return it->second.get();
    auto data = meshes().find(name, [&](const std::string& line) { engine.log().write(line); });
    auto& slot = meshes_[name];
    if (data) slot = std::make_unique<GpuMesh>(*data, instanceBuffer_);
    return slot.get();
}

void ScenePass::collect(Engine& engine, bool shadows) {
    items_.clear();
    for (MeshRenderer* r : engine.global<LiveList<MeshRenderer>>().items()) {
        const GpuMesh* m = mesh(engine, r->mesh);
        if (!m) continue;
        const Material& mat = r->material;
        Stage stage = mat.color.a < 0.999f ? Stage::Transparent : Stage::Opaque;
        MeshInstance instance{r->transform().localToWorld(), mat.color};
        items_.push_back({{stage, m, textures_.get(mat.texture).id, !mat.unlit(), mat.tiling.x, mat.tiling.y}, instance});
        if (shadows && r->castShadows) items_.push_back({{Stage::Shadow, m, 0, false, 1, 1}, instance});
    }
    const GpuMesh* quad = mesh(engine, "quad");
    for (SpriteRenderer* s : engine.global<LiveList<SpriteRenderer>>().items())
        items_.push_back({{Stage::Sprite, quad, textures_.get(s->sprite.name).id, false, 1, 1},
                          {s->transform().localToWorld(), s->color}});
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
}

void ScenePass::upload() {
    instances_.clear();
    for (const Item& item : items_) instances_.push_back(item.instance);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    std::size_t bytes = instances_.size() * sizeof(MeshInstance);
    if (instances_.size() > instanceCapacity_) {
        instanceCapacity_ = std::max<std::size_t>(instances_.size() * 2, 256);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(MeshInstance)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());
}

void ScenePass::setStage(Stage stage) {
    bool shadow = stage == Stage::Shadow;
    bool blended = stage != Stage::Opaque;
    if (blended) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    glDepthMask(blended ? GL_FALSE : GL_TRUE);
    if (stage == Stage::Sprite) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    if (shadow || stage == Stage::Sprite) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1, -2);
    } else {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    if (shadow) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, 0, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        glDisable(GL_CULL_FACE);   // flattening turns some faces over
    } else {
        glDisable(GL_STENCIL_TEST);
    }
}

void ScenePass::prepare(Engine& engine, bool shadows) {
    drawCalls_ = 0;
    std::fill(std::begin(framed_), std::end(framed_), false);
    current_ = -1;
    collect(engine, shadows);
    if (!items_.empty()) upload();
}

void ScenePass::setFrameUniforms(GlProgram& program, const FrameView& view) {
    glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(program.uniform("uLightDirection"), 1, glm::value_ptr(view.lightDirection));
    glUniform3fv(program.uniform("uLightColor"), 1, glm::value_ptr(view.lightColor));
    glUniform3fv(program.uniform("uAmbient"), 1, glm::value_ptr(view.ambient));
    glUniform3fv(program.uniform("uCameraPosition"), 1, glm::value_ptr(view.cameraPosition));
    glUniform3fv(program.uniform("uCameraForward"), 1, glm::value_ptr(view.cameraForward));
    glUniform2f(program.uniform("uFog"), view.fogStart, view.fogEnd);
    glUniform3fv(program.uniform("uFogColor"), 1, glm::value_ptr(view.fogColor));
}

GlProgram& ScenePass::useProgram(const Key& key, const FrameView& view) {
    bool textured = key.texture != textures_.white().id;
    int variant = key.stage == Stage::Shadow ? kShadowVariant : (key.lit ? 1 : 0) + (view.fog ? 2 : 0) + (textured ? 4 : 0);
    GlProgram& program = programs_[variant];
    if (variant != current_) {
        program.use();
        current_ = variant;
    }
    if (!framed_[variant]) {
        setFrameUniforms(program, view);
        framed_[variant] = true;
    }
    return program;
}

void ScenePass::drawOpaque(const FrameView& view) { drawItems(view, true); }
void ScenePass::drawOverlays(const FrameView& view) { drawItems(view, false); }

void ScenePass::drawItems(const FrameView& view, bool opaque) {
    auto begin = std::find_if(items_.begin(), items_.end(), [&](const Item& i) { return (i.key.stage == Stage::Opaque) == opaque; });
    if (begin == items_.end()) return;
    current_ = -1;   // other passes may have used their own programs since
    glActiveTexture(GL_TEXTURE0);
    std::optional<Stage> stage;
    for (auto start = begin; start != items_.end() && (start->key.stage == Stage::Opaque) == opaque;) {
        const Key& key = start->key;
        auto end = std::find_if(start, items_.end(), [&](const Item& i) { return !(i.key == key); });
        if (stage != key.stage) setStage(*(stage = key.stage));
        GlProgram& program = useProgram(key, view);
        glBindTexture(GL_TEXTURE_2D, key.texture ? key.texture : textures_.white().id);
        glUniform2f(program.uniform("uTiling"), key.tilingX, key.tilingY);
        key.mesh->drawInstances(static_cast<std::size_t>(start - items_.begin()), static_cast<std::size_t>(end - start));
        ++drawCalls_;
        start = end;
    }
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
