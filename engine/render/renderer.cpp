/*
 * Builds the passes once in create(), then draw() runs them in a fixed order: camera pictures, the
 * 3D view, the UI. frameView() gathers camera, light and sky values into the one FrameView that
 * the 3D passes share, and drawScene() serves pictures and main view alike. Pictures come first
 * because the UI samples their textures in the same frame.
 */
#include "engine/render/renderer.h"

#include <epoxy/gl.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/skybox.h"
#include "engine/ui/ui_system.h"

namespace engine {

// The log callback holds the engine by reference, so the engine must outlive the texture cache.
Renderer::Renderer(Engine& engine)
    : textures_(engine.dataDir(), [&engine](const std::string& line) { engine.log().write(line); }) {}

Renderer::~Renderer() = default;

// A missing font is only logged, while a shader error ends creation. Each pass is built only if
// those before it succeeded, so the error names the first failure.
std::unique_ptr<Renderer> Renderer::create(Engine& engine, bool gles, const std::string& fontPath, std::string& error) {
    std::unique_ptr<Renderer> r(new Renderer(engine));
    std::string fontError;
    if (auto file = findFont(fontPath)) {
        r->font_ = FontFace::load(*file, fontError);
        std::string boldError;
        if (auto bold = findBoldFont(*file)) r->bold_ = FontFace::load(*bold, boldError);
    } else {
        fontError = "no font found (install fonts-dejavu-core or set CURBSIDE_FONT)";
    }
    if (!r->font_) engine.log().write(fontError + "; texts are not drawn");
    std::string shaderError;
    r->scene_ = std::make_unique<ScenePass>(r->textures_, gles, shaderError);
    if (shaderError.empty()) r->sky_ = std::make_unique<SkyPass>(r->textures_, gles, shaderError);
    if (shaderError.empty()) r->particles_ = std::make_unique<ParticlePass>(gles, shaderError);
    // The UI pass gets plain pointers to the fonts; they are declared before it in the class and
    // so are destroyed after it.
    if (shaderError.empty()) r->ui_ = std::make_unique<UiPass>(r->textures_, r->font_.get(), r->bold_.get(), gles, shaderError);
    if (shaderError.empty()) return r;
    error = "shaders do not build: " + shaderError;
    return nullptr;
}

// Without a camera, light or sky, the matching fields keep the defaults of FrameView.
FrameView Renderer::frameView(Engine& engine, Camera* camera, glm::ivec2 viewport) const {
    FrameView v;
    // At least 1 by 1, as the aspect ratio below divides by the height.
    v.viewport = glm::max(viewport, glm::ivec2(1));
    v.time = static_cast<float>(engine.time().time);
    if (camera) {
        v.view = camera->view();
        v.projection = camera->projection(static_cast<float>(v.viewport.x) / static_cast<float>(v.viewport.y));
        v.viewProjection = v.projection * v.view;
        v.cameraPosition = camera->transform().position();
        v.cameraForward = camera->transform().forward();
    }
    if (Light* light = Light::main(engine)) {
        v.lightDirection = light->direction();
        v.lightColor = glm::vec3(light->color) * light->intensity;
    } else {
        v.lightDirection = glm::normalize(v.lightDirection);
    }
    if (Skybox* sky = Skybox::main(engine)) {
        v.ambient = glm::vec3(sky->ambientColor);
        v.fog = sky->fog;
        v.fogColor = glm::vec3(sky->fogColor);
        v.fogStart = sky->fogStart;
        v.fogEnd = sky->fogEnd;
    }
    return v;
}

// A UI system's layout is preferred; otherwise the renderer's own is run again on each call.
const UiLayout& Renderer::uiLayout(Engine& engine) {
    if (auto* ui = engine.system<UiSystem>()) return ui->layout(engine);
    ownLayout_.run(engine);
    return ownLayout_;
}

namespace {
void clearTo(glm::vec4 colour, glm::ivec2 size) {
    glViewport(0, 0, size.x, size.y);
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClearStencil(0);
    // glClear obeys the depth mask, so a mask left off would keep the old depth. The stencil must
    // start at 0 too, because shadows are drawn only where it is still 0.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}
}  // namespace

// What is behind everything: the colour below the sky's dome, else the camera's own.
glm::vec4 Renderer::clearColour(Engine& engine, const Camera& camera) {
    Skybox* sky = Skybox::main(engine);
    return sky ? sky_->belowDome(sky->material) : camera.clearColor;
}

// The objects in the view, the sky over them, then what lies on and in front of them.
void Renderer::drawScene(Engine& engine, const FrameView& view, bool shadows, float particleShare) {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Must come before both scene draws: it fills the batches that drawOpaque and drawOverlays
    // each take their share of.
    scene_->prepare(engine, view, shadows);
    scene_->drawOpaque(view);
    if (Skybox* sky = Skybox::main(engine)) sky_->draw(sky->material, view);
    scene_->drawOverlays(view);
    particles_->draw(engine, view, particleShare);
}

// Each picture is drawn into its own texture and lent to the texture cache under its
// name, so a UI image of that sprite shows this frame's picture.
void Renderer::drawPictures(Engine& engine, bool shadows) {
    // Drawing a picture binds another framebuffer, so the caller's is remembered and bound again
    // at the end.
    GLint frame = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &frame);
    for (Camera* camera : Camera::picturing(engine)) {
        auto& picture = pictures_[camera->targetTexture];
        // A target size of 5000 by 0 becomes 4096 by 1.
        glm::ivec2 size = glm::clamp(glm::ivec2(camera->targetSize), glm::ivec2(1), glm::ivec2(4096));
        // The texture is kept while the size stays the same; a new one has to be lent again, as
        // the old one is deleted.
        if (!picture || picture->size() != size) {
            picture = std::make_unique<RenderTexture>(size);
            textures_.lend(camera->targetTexture, picture->texture());
        }
        picture->bind();
        clearTo(clearColour(engine, *camera), picture->size());
        // The view is built for the picture's own size, which sets its aspect ratio. A share of 0
        // leaves particles out of pictures.
        drawScene(engine, frameView(engine, camera, picture->size()), shadows, 0);
        ++stats_.pictures;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(frame));
}

void Renderer::draw(Engine& engine) {
    const glm::ivec2 screen = glm::max(engine.screenSize(), glm::ivec2(1));
    Camera* camera = Camera::active(engine);
    // Built from the screen size, so the projection keeps the screen's shape even when the quality
    // level changes the viewport later.
    FrameView view = frameView(engine, camera, screen);
    stats_ = {};
    if (!camera) clearTo(glm::vec4(0, 0, 0, 1), screen);
    if (camera) {
        const QualityLevel& quality = QualitySettings::of(engine).current();
        drawPictures(engine, quality.shadows);
        // The 3D view's framebuffer: the frame's own, or the quality level's; the latter is
        // copied over the whole frame, so the frame's own needs no clearing then.
        view.viewport = sceneTarget_.begin(quality, screen);
        clearTo(clearColour(engine, *camera), view.viewport);
        drawScene(engine, view, quality.shadows, quality.particles);
        // Read after the main view, since each prepare() starts the draw count again: pictures are
        // not included.
        stats_.sceneDrawCalls = scene_->lastDrawCalls();
        stats_.sceneInstances = scene_->lastInstances();
        stats_.particles = particles_->lastCount();
        sceneTarget_.end();
        // The 3D view may have used another size, while the UI covers the whole screen.
        glViewport(0, 0, screen.x, screen.y);
    }
    ui_->draw(engine, uiLayout(engine), screen);
    stats_.uiDrawCalls = ui_->lastDrawCalls();
    glBindVertexArray(0);
}

}  // namespace engine
