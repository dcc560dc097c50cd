// ScenePass: draws the 3D objects. Every live MeshRenderer and SpriteRenderer becomes one
// instance in a batch of the same mesh, texture, tiling and shader; each batch is one
// instanced draw call, so a level of a few hundred objects costs a few dozen calls.
// Order: opaque meshes, flattened shadows (stencilled so overlaps darken once), sprites
// (both sides, just above what they lie on), then see-through meshes.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/frame_view.h"
#include "engine/render/gl_program.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/texture_cache.h"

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
    void prepare(Engine& engine, bool shadows = true);   // shadows: draw the flattened shadows
    void drawOpaque(const FrameView& view);
    void drawOverlays(const FrameView& view);   // shadows, sprites, see-through meshes
    std::size_t lastDrawCalls() const { return drawCalls_; }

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
        MeshInstance instance;
    };

    void collect(Engine& engine, bool shadows);
    const GpuMesh* mesh(Engine& engine, const std::string& name);
    void setStage(Stage stage);
    void upload();
    GlProgram& useProgram(const Key& key, const FrameView& view);   // the key's variant, set up for the frame
    void setFrameUniforms(GlProgram& program, const FrameView& view);
    void drawItems(const FrameView& view, bool opaque);

    TextureCache& textures_;
    static constexpr int kShadowVariant = 8;   // 0..7: LIT (1), FOG (2) and TEXTURED (4) combined
    GlProgram programs_[kShadowVariant + 1];
    bool framed_[kShadowVariant + 1] = {};     // given this frame's uniforms
    int current_ = -1;
    unsigned instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
    std::map<std::string, std::unique_ptr<GpuMesh>, std::less<>> meshes_;
    std::vector<Item> items_;
    std::vector<MeshInstance> instances_;
    std::size_t drawCalls_ = 0;
};

}  // namespace engine
