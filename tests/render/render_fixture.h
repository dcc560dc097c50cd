// An engine with UI and rendering, a camera looking at the origin from behind and above,
// and an offscreen view of 320x180 to read pixels from (origin bottom-left).
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen_view.h"
#include "engine/render/render_module.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"

namespace render_test {

using namespace engine;

// Prepares a scene that tests fill with meshes and UI elements, draws it offscreen and reads the
// picture back for colour checks. Types are registered and both modules installed before the
// camera and the view are made. A test adds its objects, calls render(), and only then uses at()
// or count(), which look at the copy kept by the last render(), so later scene changes show only
// after another one. project() tells which pixel a world point falls on.
inline constexpr glm::ivec2 kSize{320, 180};

// A derived fixture with its own SetUp must call this one first, since the camera and view it
// needs are made here.
class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        registerUiTypes();
        registerRenderTypes();
        engine.log().setEcho(false);
        installUi(engine);
        installRender(engine);
        Object& cameraObject = engine.scene().createObject("Main Camera");
        cameraObject.transform().setPosition({0, 4, -8});
        cameraObject.transform().lookAt({0, 0, 0});
        camera = &cameraObject.addComponent<Camera>();
        camera->clearColor = {0, 0, 0, 1};
        std::string error;
        view = OffscreenView::open(engine, kSize, error);
        // A failure returns from this function only: GoogleTest skips the test body, but a derived
        // SetUp that called this one carries on.
        ASSERT_TRUE(view) << error;
    }

    MeshRenderer& mesh(const std::string& name, const std::string& shape, glm::vec4 color, glm::vec3 at = glm::vec3(0)) {
        Object& o = engine.scene().createObject(name);
        o.transform().setPosition(at);
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh = shape;
        r.material.color = color;
        return r;
    }

    // Made on first use, so tests without UI have no canvas; later elements share the same one.
    Object& canvas() {
        if (!canvas_) {
            canvas_ = &engine.scene().createObject("Canvas");
            canvas_->addComponent<Canvas>();
        }
        return *canvas_;
    }
    // A UI element anchored at `anchor` (0..1 of the screen), offset and sized in reference units.
    template <class G>
    G& element(const std::string& name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
        Object& o = canvas().addChild(name);
        auto& rect = o.addComponent<RectTransform>();
        // One value for all three ties a point of the element to the same point of the screen.
        // With {0, 0}, offset {40, 40} and size {320, 320}, the element covers pixels 10 to 89
        // both ways, four units to a pixel.
        rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
        rect.anchoredPosition = offset;
        rect.sizeDelta = size;
        return o.addComponent<G>();
    }

    void render() {
        view->render(engine);
        pixels = view->read();
    }
    glm::vec4 at(glm::ivec2 p) const {
        // A point outside the picture reads the nearest edge pixel instead of memory beyond the
        // array. render() must have filled the pixels first.
        p = glm::clamp(p, glm::ivec2(0), pixels.size - 1);
        // Four bytes a pixel, rows from the bottom: at width 320, pixel (2, 1) starts at byte (320
        // + 2) * 4 = 1288.
        const std::uint8_t* px = &pixels.rgba[static_cast<std::size_t>((p.y * pixels.size.x + p.x) * 4)];
        return glm::vec4(px[0], px[1], px[2], px[3]) / 255.0f;
    }
    // Where a world point lands on screen, in pixels.
    glm::ivec2 project(glm::vec3 world) const {
        glm::vec4 clip = camera->projection(float(kSize.x) / float(kSize.y)) * camera->view() * glm::vec4(world, 1);
        glm::vec2 ndc = glm::vec2(clip) / clip.w;
        // Maps -1..1 to 0..kSize, so the centre gives (160, 90). An x of exactly 1 gives 320, one
        // past the last column, which at() clamps.
        return glm::ivec2((ndc * 0.5f + 0.5f) * glm::vec2(kSize));
    }
    // How many pixels of the box [min, max) satisfy `test`.
    template <class Test>
    int count(glm::ivec2 min, glm::ivec2 max, Test test) const {
        // Because at() clamps, a box reaching past the picture counts edge pixels repeatedly; keep
        // it inside when the number matters.
        int n = 0;
        for (int y = min.y; y < max.y; ++y)
            for (int x = min.x; x < max.x; ++x) n += test(at({x, y})) ? 1 : 0;
        return n;
    }

    // Declared before the view, so it is destroyed after it. The raw camera and canvas pointers
    // own nothing and refer to objects in this engine's scene.
    Engine engine;
    Camera* camera = nullptr;
    std::unique_ptr<OffscreenView> view;
    Pixels pixels;
    Object* canvas_ = nullptr;
};

// Compares against the red itself, so dim shades count too: (0.4, 0.1, 0.1) passes, (0.4, 0.3,
// 0.1) does not.
inline bool reddish(glm::vec4 c) { return c.r > 0.35f && c.g < 0.5f * c.r && c.b < 0.5f * c.r; }
inline bool greenish(glm::vec4 c) { return c.g > 0.35f && c.r < 0.5f * c.g && c.b < 0.5f * c.g; }
inline bool blueish(glm::vec4 c) { return c.b > 0.6f && c.r < 0.3f && c.g < 0.3f; }
// Pure white passes as well; the lower limit on red only keeps out black and very dark pixels.
inline bool greyish(glm::vec4 c) {
    return c.r > 0.15f && std::abs(c.r - c.g) < 0.05f && std::abs(c.g - c.b) < 0.08f;
}
inline bool whitish(glm::vec4 c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }

}  // namespace render_test
