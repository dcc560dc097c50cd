// ScenePass: draws the 3D objects. Every live MeshRenderer and SpriteRenderer whose bounds
// are in view becomes one instance in a batch of the same mesh, texture, tiling and shader;
// each batch is one instanced draw call, so a level of a few hundred objects costs a few
// dozen calls. Order: opaque meshes, flattened shadows (stencilled so overlaps darken
// once), sprites (both sides, just above what they lie on), then see-through meshes. The
// opaque batches go smallest first: props hide the ground they stand on before it is
// drawn, so the software rasterizer shades the big surfaces only where they show.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/frame_view.h"
#include "engine/render/gl_program.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/stream_buffer.h"
#include "engine/render/texture_cache.h"
#include "engine/render/view_frustum.h"

namespace engine {

class Engine;

class ScenePass {
public:
    ScenePass(TextureCache& textures, bool gles, std::string& error);
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    // collects and uploads this frame's instances; then the two halves draw them, so the
    // sky can go between them (after the opaque objects, before anything see-through).
    // `shadows`: the flattened shadows too (the quality level may leave them out).
    void prepare(Engine& engine, const FrameView& view, bool shadows = true);
    void drawOpaque(const FrameView& view);
    void drawOverlays(const FrameView& view);   // shadows, sprites, see-through meshes
    std::size_t lastDrawCalls() const { return drawCalls_; }
    std::size_t lastInstances() const { return items_.size(); }   // in view, shadows included

private:
    enum class Stage { Opaque, Shadow, Sprite, Transparent };
    struct Key {
        Stage stage;
        const GpuMesh* mesh;
        unsigned texture;
        bool lit;
        float tilingX, tilingY;
        auto operator<=>(const Key&) const = default;
    };
    struct Item {
        Key key;
        float nearness;      // view depth of its bounds' centre; negated for blended stages
        std::size_t order;   // of collection, for a stable order without a stable sort
        float radius;        // of its bounds
        MeshInstance instance;
    };
    struct Batch {
        Key key;
        std::size_t first, count;   // its items, then its instances in the buffer
        float radius;               // of its largest item
    };

    void collect(Engine& engine, const FrameView& view, bool shadows);
    void add(const Key& key, const BoundingSphere& bounds, const MeshInstance& instance, const FrameView& view);
    void group();
    const GpuMesh* mesh(Engine& engine, const std::string& name);
    void setStage(Stage stage);
    void upload();
    GlProgram& useProgram(const Key& key, const FrameView& view);   // the key's variant, set up for the frame
    void setFrameUniforms(GlProgram& program, const FrameView& view);
    void drawItems(const FrameView& view, bool opaque);

    TextureCache& textures_;
    bool build(int variant, std::string& error);

    static constexpr int kLit = 1, kFog = 2, kTextured = 4;   // variants 0..7 combine them
    static constexpr int kShadowVariant = 8;
    bool gles_;
    GlProgram programs_[kShadowVariant + 1];
    bool built_[kShadowVariant + 1] = {};
    bool framed_[kShadowVariant + 1] = {};     // given this frame's uniforms
    int current_ = -1;
    StreamBuffer instances_;   // before the meshes, whose vertex arrays read it
    std::map<std::string, std::unique_ptr<GpuMesh>, std::less<>> meshes_;
    std::vector<Item> items_;
    std::vector<Batch> batches_;
    std::vector<MeshInstance> ordered_;   // the items' instances in batch order
    std::size_t drawCalls_ = 0;
};

}  // namespace engine
