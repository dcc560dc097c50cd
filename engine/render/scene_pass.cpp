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

namespace {
// Where a shadow falls: the shader flattens the mesh along the light onto the ground, so a
// point moves by at most its height over the light's steepness (never below 0.2).
BoundingSphere shadowBounds(const BoundingSphere& caster, const glm::vec3& light) {
    float down = std::min(light.y, -0.2f);
    glm::vec3 centre = caster.center - light * (caster.center.y / down);
    return {{centre.x, 0, centre.z}, caster.radius * (1 + glm::length(light) / -down)};
}
}  // namespace

// The variants with every part of the source in them are built at once, so a broken
// shader shows at start-up; the others when first drawn (a level uses a few of them).
ScenePass::ScenePass(TextureCache& textures, bool gles, std::string& error) : textures_(textures), gles_(gles) {
    for (int variant : {kLit | kFog | kTextured, kShadowVariant})
        if (!build(variant, error)) return;
}

bool ScenePass::build(int variant, std::string& error) {
    built_[variant] = true;
    std::string defines = variant == kShadowVariant ? "#define SHADOW\n"
                                                    : std::string(variant & kLit ? "#define LIT\n" : "") +
                                                          (variant & kFog ? "#define FOG\n" : "") +
                                                          (variant & kTextured ? "#define TEXTURED\n" : "");
    GlProgram& program = programs_[variant];
    if (!program.build(shaders::kMeshVertex, shaders::kMeshFragment, gles_, error, defines)) return false;
    program.use();
    glUniform1i(program.uniform("uTexture"), 0);
    return true;
}

ScenePass::~ScenePass() = default;

const GpuMesh* ScenePass::mesh(Engine& engine, const std::string& name) {
    auto it = meshes_.find(name);
    if (it != meshes_.end()) return it->second.get();
    auto data = meshes().find(name, [&](const std::string& line) { engine.log().write(line); });
    auto& slot = meshes_[name];
    if (data) slot = std::make_unique<GpuMesh>(*data, instances_.id());
    return slot.get();
}

void ScenePass::collect(Engine& engine, const FrameView& view, bool shadows) {
    items_.clear();
    ViewFrustum frustum(view.viewProjection);
    for (MeshRenderer* r : engine.global<LiveList<MeshRenderer>>().items()) {
        const GpuMesh* m = mesh(engine, r->mesh);
        if (!m) continue;
        const Material& mat = r->material;
        MeshInstance instance{r->transform().localToWorld(), mat.color};
        BoundingSphere bounds = m->bounds(instance.model);
        if (frustum.sees(bounds)) {
            Stage stage = mat.color.a < 0.999f ? Stage::Transparent : Stage::Opaque;
            Key key{stage, m, textures_.get(mat.texture).id, !mat.unlit(), mat.tiling.x, mat.tiling.y};
            add(key, bounds, instance, view);
        }
        if (!shadows || !r->castShadows) continue;
        BoundingSphere shadow = shadowBounds(bounds, view.lightDirection);
        if (frustum.sees(shadow)) add({Stage::Shadow, m, 0, false, 1, 1}, shadow, instance, view);
    }
    const GpuMesh* quad = mesh(engine, "quad");
    for (SpriteRenderer* s : engine.global<LiveList<SpriteRenderer>>().items()) {
        MeshInstance instance{s->transform().localToWorld(), s->color};
        BoundingSphere bounds = quad->bounds(instance.model);
        if (frustum.sees(bounds))
            add({Stage::Sprite, quad, textures_.get(s->sprite.name).id, false, 1, 1}, bounds, instance, view);
    }
}

// Opaque items go nearest first, so what they hide fails the depth test before it is
// shaded; blended ones farthest first, so nearer ones blend over them.
void ScenePass::add(const Key& key, const BoundingSphere& bounds, const MeshInstance& instance, const FrameView& view) {
    float depth = glm::dot(bounds.center - view.cameraPosition, view.cameraForward);
    float nearness = key.stage == Stage::Opaque ? depth : -depth;
    items_.push_back({key, nearness, items_.size(), bounds.radius, instance});
}

// Items sorted into batches of one key, each batch in depth order; the stages in order, the
// opaque batches by size.
void ScenePass::group() {
    std::sort(items_.begin(), items_.end(),
              [](const Item& a, const Item& b) { return std::tie(a.key, a.nearness, a.order) < std::tie(b.key, b.nearness, b.order); });
    batches_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (batches_.empty() || !(batches_.back().key == items_[i].key)) batches_.push_back({items_[i].key, i, 0, 0});
        batches_.back().count++;
        batches_.back().radius = std::max(batches_.back().radius, items_[i].radius);
    }
    auto opaqueEnd = std::find_if(batches_.begin(), batches_.end(), [](const Batch& b) { return b.key.stage != Stage::Opaque; });
    std::sort(batches_.begin(), opaqueEnd,
              [](const Batch& a, const Batch& b) { return std::tie(a.radius, a.first) < std::tie(b.radius, b.first); });
}

void ScenePass::upload() {
    ordered_.clear();
    for (Batch& batch : batches_) {
        std::size_t items = batch.first;
        batch.first = ordered_.size();
        for (std::size_t i = items; i < items + batch.count; ++i) ordered_.push_back(items_[i].instance);
    }
    instances_.fill(ordered_.data(), ordered_.size(), sizeof(MeshInstance));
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
        // Flattened along the light, faces turned away from it come out wound the other way
        // and are culled with the back faces: the faces toward the light cover a closed
        // mesh's whole shadow, so each shadow pixel is shaded half as often.
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, 0, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    } else {
        glDisable(GL_STENCIL_TEST);
    }
}

void ScenePass::prepare(Engine& engine, const FrameView& view, bool shadows) {
    drawCalls_ = 0;
    std::fill(std::begin(framed_), std::end(framed_), false);
    current_ = -1;
    collect(engine, view, shadows);
    group();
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
    int variant = key.stage == Stage::Shadow ? kShadowVariant
                                             : (key.lit ? kLit : 0) | (view.fog ? kFog : 0) | (textured ? kTextured : 0);
    std::string unused;   // its source built in the constructor: it builds
    if (!built_[variant]) build(variant, unused);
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
    current_ = -1;   // other passes may have used their own programs since
    glActiveTexture(GL_TEXTURE0);
    std::optional<Stage> stage;
    for (const Batch& batch : batches_) {
        const Key& key = batch.key;
        if ((key.stage == Stage::Opaque) != opaque) continue;
        if (stage != key.stage) setStage(*(stage = key.stage));
        GlProgram& program = useProgram(key, view);
        glBindTexture(GL_TEXTURE_2D, key.texture ? key.texture : textures_.white().id);
        glUniform2f(program.uniform("uTiling"), key.tilingX, key.tilingY);
        key.mesh->drawInstances(batch.first, batch.count);
        ++drawCalls_;
    }
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
