// Renderer: draws one frame of an engine into the bound framebuffer, at the engine's
// screen size: the active camera's view (cleared to its clear colour), opaque objects,
// the sky, shadows, sprites and see-through objects, weather, then the UI on top. With no
// live camera only the UI is drawn, over the clear colour. The engine's quality level
// decides shadows, the share of particles, and the size and samples the 3D view is drawn
// at (see SceneTarget). Cameras with a target texture draw first, each into its picture,
// which the UI then shows. Needs a current GL context.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/render/font_face.h"
#include "engine/render/frame_view.h"
#include "engine/render/particle_pass.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_target.h"
#include "engine/render/scene_pass.h"
#include "engine/render/sky_pass.h"
#include "engine/render/texture_cache.h"
#include "engine/render/ui_pass.h"
#include "engine/ui/ui_layout.h"

namespace engine {

class Camera;
class Engine;

struct RenderStats {
    std::size_t sceneDrawCalls = 0;
    std::size_t sceneInstances = 0;   // drawn: the ones in view
    std::size_t uiDrawCalls = 0;
    std::size_t particles = 0;   // drawn, over every particle system
    std::size_t pictures = 0;    // camera pictures drawn (a rear view)
};

class Renderer {
public:
    // Null with `error` set when the shaders do not build. `fontPath` overrides the font.
    static std::unique_ptr<Renderer> create(Engine& engine, bool gles, const std::string& fontPath, std::string& error);
    ~Renderer();

    void draw(Engine& engine);
    const RenderStats& stats() const { return stats_; }

private:
    explicit Renderer(Engine& engine);
    FrameView frameView(Engine& engine, Camera* camera, glm::ivec2 viewport) const;
    glm::vec4 clearColour(Engine& engine, const Camera& camera);
    void drawScene(Engine& engine, const FrameView& view, bool shadows, float particleShare);
    void drawPictures(Engine& engine, bool shadows);   // every picturing camera into its texture
    const UiLayout& uiLayout(Engine& engine);

    TextureCache textures_;
    std::unique_ptr<FontFace> font_;
    std::unique_ptr<FontFace> bold_;   // null: bold texts use font_
    std::unique_ptr<ScenePass> scene_;
    std::unique_ptr<SkyPass> sky_;
    std::unique_ptr<ParticlePass> particles_;
    std::unique_ptr<UiPass> ui_;
    SceneTarget sceneTarget_;   // the 3D view at the quality level's size and samples
    std::map<std::string, std::unique_ptr<RenderTexture>> pictures_;   // by target texture name
    UiLayout ownLayout_;   // when the engine has no UI system
    RenderStats stats_;
};

}  // namespace engine
