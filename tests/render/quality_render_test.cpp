// Quality levels as they show on screen: shadows, the share of particles drawn, and the
// edges of a drawing made smaller and scaled up, or made with several samples per pixel.
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality_settings.h"
#include "render_fixture.h"

namespace render_test {
namespace {

// A white box turned above a grey ground under a sun, with snow: a shadow, flakes and
// slanted edges to count.
class QualityRenderTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        mesh("Ground", "plane", {0.5f, 0.5f, 0.5f, 1});
        Object& sun = engine.scene().createObject("Sun");
        sun.transform().setEulerAngles({50, 0, 0});
        sun.addComponent<Light>();
        auto& box = mesh("Box", "box", {1, 1, 1, 1}, {0, 1.5f, 0});
        box.castShadows = true;
        box.object().transform().setEulerAngles({0, 30, 20});
        Object& weather = engine.scene().createObject("Snow");
        weather.transform().setPosition({0, 12, 40});   // far off, clear of the box's edges
        auto& snow = weather.addComponent<ParticleSystem>();
        snow.kind = ParticleKind::Snow;
        snow.count = 4000;
        snow.area = {10, 2, 10};
        snow.color = {1, 1, 1, 1};
    }
    struct Shown {
        float shadow;   // red of the ground where the box's shadow falls
        int flakes;     // of the snow's particles drawn
        int softEdge;   // pixels between the box's white and the ground's grey
    };
    Shown showAt(int level) {
        QualitySettings::of(engine).setLevel(level);
        render();
        Shown s;
        s.shadow = at(project({0, 0, 1.5f})).r;
        s.flakes = static_cast<int>(view->renderer().stats().particles);
        glm::ivec2 box = project({0, 1.5f, 0});
        s.softEdge = count(box - glm::ivec2(40), box + glm::ivec2(40), [](glm::vec4 c) {
            return c.g > 0.6f && c.g < 0.9f && std::abs(c.r - c.g) < 0.05f;
        });
        return s;
    }
};

TEST_F(QualityRenderTest, EachLevelShowsItsShadowsParticlesAndEdges) {
    Shown standard = showAt(1);
    Shown detailed = showAt(2);
    Shown light = showAt(3);
    EXPECT_LT(standard.shadow, 0.4f) << "shadows on";
    EXPECT_LT(detailed.shadow, 0.4f);
    EXPECT_GT(light.shadow, standard.shadow * 1.2f) << "shadows off";
    EXPECT_EQ(standard.flakes, 4000);
    EXPECT_EQ(detailed.flakes, 4000);
    EXPECT_EQ(light.flakes, 1400) << "a share of them";
    EXPECT_GT(detailed.softEdge, standard.softEdge * 2) << "samples blend the edges";
    EXPECT_GT(light.softEdge, standard.softEdge * 2) << "a smaller drawing scaled up blurs them";
}

}  // namespace
}  // namespace render_test
