// Offscreen rendering, checked on pixels: the fixture scene (a red box on a grey plane, a
// blue image in a corner, a text label) and the effects the game relies on.
#include <filesystem>
#include <fstream>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/string_cast.hpp>
#include <stb_image.h>

#include "engine/render/light.h"
#include "engine/render/material_library.h"
#include "engine/render/particle_system.h"
#include "engine/render/skybox.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "render_fixture.h"

namespace render_test {
namespace {

class OffscreenRenderTest : public RenderFixture {
protected:
    void buildFixtureScene() {
        box = &mesh("Box", "box", {0.9f, 0.1f, 0.1f, 1}, {0, 0.5f, 0});
        mesh("Ground", "plane", {0.6f, 0.6f, 0.6f, 1});
        badge = &element<Image>("Badge", {0, 0}, {10, 10}, {120, 120});
        badge->color = {0.1f, 0.2f, 1, 1};
        label = &element<Text>("Label", {0.5f, 1}, {0, -20}, {800, 120});
        label->text = "PARKED";
        label->fontSize = 90;
        label->color = {1, 1, 1, 1};
        label->alignment = TextAnchor::MiddleCenter;
    }
    // The label's box on screen at 320x180 (the canvas scales 1280x720 by a quarter).
    glm::ivec2 labelMin() const { return {60, 180 - 5 - 30}; }
    glm::ivec2 labelMax() const { return {260, 180 - 5}; }

    MeshRenderer* box = nullptr;
    Image* badge = nullptr;
    Text* label = nullptr;
};

TEST_F(OffscreenRenderTest, FixtureSceneShowsEachPartWhereExpected) {
    buildFixtureScene();
    render();
    glm::ivec2 boxCentre = project({0, 0.5f, 0});
    EXPECT_TRUE(reddish(at(boxCentre))) << glm::to_string(at(boxCentre));
    glm::ivec2 ground = project({2.5f, 0, -1});
    EXPECT_TRUE(greyish(at(ground))) << glm::to_string(at(ground));
    EXPECT_TRUE(blueish(at({10, 10}))) << glm::to_string(at({10, 10}));
    EXPECT_FALSE(blueish(at({60, 60})));   // the badge ends at 130/4 pixels
    int lit = count(labelMin(), labelMax(), whitish);
    EXPECT_GT(lit, 150) << "the label's letters";
    EXPECT_LT(lit, 200 * 30 / 2) << "letters, not a filled box";

    label->text = "";
    render();
    EXPECT_EQ(count(labelMin(), labelMax(), whitish), 0);
}

TEST_F(OffscreenRenderTest, ChangingTheMaterialColourAtRunTimeChangesThePixels) {
    buildFixtureScene();
    render();
    glm::ivec2 boxCentre = project({0, 0.5f, 0});
    ASSERT_TRUE(reddish(at(boxCentre)));
    box->material.color = {0.1f, 0.9f, 0.1f, 1};
    render();
    EXPECT_TRUE(greenish(at(boxCentre))) << glm::to_string(at(boxCentre));
    box->object().setActive(false);
    render();
    EXPECT_TRUE(greyish(at(boxCentre))) << "hidden with its object";
}

TEST_F(OffscreenRenderTest, ScreenshotWritesThePng) {
    buildFixtureScene();
    auto file = std::filesystem::temp_directory_path() / ("curbside-shot-" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(renderScreenshot(engine, file.string(), {200, 100}, error)) << error;
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    ASSERT_TRUE(data);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 100);
    // The file's first row is the top: the badge is in the bottom-left corner.
    const unsigned char* bottomLeft = data + ((h - 3) * w + 3) * 4;
    EXPECT_GT(bottomLeft[2], 200);
    EXPECT_LT(bottomLeft[0], 80);
    stbi_image_free(data);
    std::filesystem::remove(file);
    EXPECT_FALSE(renderScreenshot(engine, "/no/such/folder/shot.png", {20, 20}, error));
    EXPECT_NE(error.find("/no/such/folder/shot.png"), std::string::npos);
}

TEST_F(OffscreenRenderTest, ImageFillsTintsAndFades) {
    auto& bar = element<Image>("Bar", {0, 0}, {0, 0}, {400, 200});
    bar.color = {0.1f, 0.2f, 1, 1};
    bar.fillAmount = 0.5f;
    render();
    EXPECT_TRUE(blueish(at({20, 25})));   // left half of the 100x50-pixel bar
    EXPECT_FALSE(blueish(at({80, 25})));

    bar.fillMethod = FillMethod::Radial360;
    bar.fillAmount = 0.25f;   // from the top, clockwise: the upper right quarter
    render();
    EXPECT_TRUE(blueish(at({75, 40})));
    EXPECT_FALSE(blueish(at({25, 40})));
    EXPECT_FALSE(blueish(at({75, 10})));
    bar.fillClockwise = false;
    render();
    EXPECT_TRUE(blueish(at({25, 40})));
    EXPECT_FALSE(blueish(at({75, 40})));

    bar.fillAmount = 1;
    bar.object().addComponent<CanvasGroup>().alpha = 0.5f;
    engine.frame();
    render();
    glm::vec4 faded = at({50, 25});
    EXPECT_NEAR(faded.b, 0.5f, 0.08f) << "half of the blue over black";
    bar.setEnabled(false);
    render();
    EXPECT_LT(at({50, 25}).b, 0.05f);
}

TEST_F(OffscreenRenderTest, SkyLightAndShadowShapeTheScene) {
    mesh("Ground", "plane", {0.6f, 0.6f, 0.6f, 1});
    render();
    glm::ivec2 top{160, 175};   // above the horizon
    EXPECT_EQ(at(top), glm::vec4(0, 0, 0, 1)) << "the camera's clear colour without a sky";
    auto& sky = engine.scene().createObject("Sky").addComponent<Skybox>();
    render();
    glm::vec4 day = at(top);
    EXPECT_GT(day.b, 0.5f) << glm::to_string(day);
    std::string error;
    sky.material = *materials().find("night_sky", error);
    render();
    EXPECT_LT(at(top).b, day.b * 0.5f) << "night is darker";

    glm::ivec2 ground = project({0, 0, 1.5f});
    glm::vec4 lit = at(ground);
    Object& sun = engine.scene().createObject("Sun");
    sun.transform().setEulerAngles({50, 0, 0});   // down and forward, away from the camera
    sun.addComponent<Light>();
    auto& car = mesh("Car", "box", {1, 1, 1, 1}, {0, 1.5f, 0});
    car.castShadows = true;
    render();
    glm::vec4 shaded = at(ground);
    EXPECT_LT(shaded.r, lit.r * 0.8f) << "the car's shadow falls behind it, away from the light";
    car.castShadows = false;
    render();
    EXPECT_GT(at(ground).r, shaded.r * 1.2f);

    auto& roof = mesh("Roof", "plane", {1, 1, 1, 1}, {0, 1.5f, 0});   // one face, toward the light
    roof.transform().setLocalScale({0.2f, 1, 0.2f});
    roof.castShadows = true;
    render();
    EXPECT_LT(at(ground).r, lit.r * 0.8f) << "a surface open below casts its shadow too";
}

TEST_F(OffscreenRenderTest, SpritesAndWeatherAreDrawnWithTheirObjects) {
    mesh("Ground", "plane", {0.3f, 0.3f, 0.3f, 1});
    Object& marker = engine.scene().createObject("Bay Marker");
    marker.transform().setPosition({0, 0.01f, 0});
    marker.transform().setEulerAngles({90, 0, 0});   // lying on the ground
    marker.transform().setLocalScale({2, 3, 1});
    marker.addComponent<SpriteRenderer>().color = {0, 1, 0, 1};
    render();
    EXPECT_TRUE(greenish(at(project({0, 0, 0})))) << glm::to_string(at(project({0, 0, 0})));

    Object& weather = engine.scene().createObject("Snow");
    auto& snow = weather.addComponent<ParticleSystem>();
    snow.kind = ParticleKind::Snow;
    snow.count = 4000;
    snow.area = {20, 10, 20};
    snow.color = {1, 1, 1, 1};
    glm::ivec2 skyMin{0, 150}, skyMax{320, 180};
    render();
    int flakes = count(skyMin, skyMax, [](glm::vec4 c) { return c.r > 0.3f; });
    EXPECT_GT(flakes, 20);
    weather.setActive(false);
    render();
    EXPECT_EQ(count(skyMin, skyMax, [](glm::vec4 c) { return c.r > 0.3f; }), 0);
}

// The sprites laid on the ground: a blob shadow darkens the middle of its square and fades
// out before the square's corners; a pool of lamp light brightens the middle the same way.
TEST_F(OffscreenRenderTest, GroundSpritesAreSoftRoundPatches) {
    mesh("Ground", "plane", {0.5f, 0.5f, 0.5f, 1});
    Object& patch = engine.scene().createObject("Patch");
    patch.transform().setPosition({0, 0.01f, 0});
    patch.transform().setEulerAngles({90, 0, 0});
    patch.transform().setLocalScale({3, 3, 1});
    auto& sprite = patch.addComponent<SpriteRenderer>();
    struct Case {
        const char* texture;
        bool darker;
    };
    for (auto [texture, darker] : {Case{"blob_shadow", true}, Case{"light_pool", false}}) {
        sprite.sprite.name = texture;
        render();
        float ground = at(project({4, 0, 0})).r, middle = at(project({0, 0, 0})).r, corner = at(project({1.4f, 0, 1.4f})).r;
        EXPECT_GT(std::abs(middle - ground), 0.1f) << texture;
        EXPECT_EQ(middle < ground, darker) << texture;
        EXPECT_NEAR(corner, ground, 0.02f) << texture << ": the square's corner";
    }
}

// A ground patch in two vertex colours, red at the tool's +X (the engine's -X), green at
// the other side; the material's colour multiplies them.
TEST_F(OffscreenRenderTest, VertexColoursShowAndTakeTheMaterialTint) {
    // Meshes are read from the data folder only.
    std::filesystem::path file = std::filesystem::path(engine.dataDir()) / "curbside_two_colours.obj";
    std::filesystem::create_directories(file.parent_path());
    {
        std::ofstream out(file);
        out << "v 0 0 -1 1 0 0\nv 0 0 1 1 0 0\nv 2 0 1 1 0 0\nv 2 0 -1 1 0 0\n"
               "v -2 0 -1 0 1 0\nv -2 0 1 0 1 0\nv 0 0 1 0 1 0\nv 0 0 -1 0 1 0\n"
               "f 1 2 3 4\nf 5 6 7 8\n";
    }
    auto& patch = mesh("Patch", file.filename().string(), {1, 1, 1, 1});
    render();
    glm::ivec2 red = project({-1, 0, 0}), green = project({1, 0, 0});
    EXPECT_TRUE(reddish(at(red))) << glm::to_string(at(red));
    EXPECT_TRUE(greenish(at(green))) << glm::to_string(at(green));
    patch.material.color = {1, 0, 0, 1};
    render();
    EXPECT_TRUE(reddish(at(red))) << glm::to_string(at(red));
    EXPECT_LT(at(green).g, 0.05f) << "green under a red material";
    std::filesystem::remove(file);
}

TEST_F(OffscreenRenderTest, MissingAssetsAreLoggedOnceAndDrawnPlain) {
    auto& r = mesh("Crate", "box", {1, 0, 0, 1}, {0, 0.5f, 0});
    r.material.texture = "no_such_picture";
    mesh("Statue", "models/none.obj", {1, 1, 1, 1});
    render();
    render();
    EXPECT_TRUE(reddish(at(project({0, 0.5f, 0}))));
    int textureLines = 0, meshLines = 0;
    for (const auto& line : engine.log().lines()) {
        textureLines += line.find("no_such_picture") != std::string::npos;
        meshLines += line.find("models/none.obj") != std::string::npos;
    }
    EXPECT_EQ(textureLines, 1);
    EXPECT_EQ(meshLines, 1);
}

TEST_F(OffscreenRenderTest, WithoutACameraOnlyTheUiIsDrawn) {
    mesh("Box", "box", {1, 0, 0, 1}, {0, 0.5f, 0});
    element<Image>("Badge", {1, 1}, {0, 0}, {200, 200}).color = {0.1f, 0.2f, 1, 1};
    camera->object().setActive(false);
    render();
    EXPECT_EQ(count({0, 0}, {200, 100}, reddish), 0);
    EXPECT_TRUE(blueish(at({315, 175})));   // top-right anchored
}

// Only what is in view is drawn, but a long object whose middle is out of view still shows
// the end that is in it.
TEST_F(OffscreenRenderTest, ObjectsOutOfViewAreLeftOutAndPartlyVisibleOnesDrawn) {
    mesh("Behind", "box", {0, 1, 0, 1}, {0, 0.5f, -20});
    auto& rail = mesh("Rail", "box", {1, 0, 0, 1}, {-14, 0.5f, 0});
    rail.object().transform().setLocalScale({24, 1, 1});   // from x = -26 to x = -2
    render();
    EXPECT_EQ(view->renderer().stats().sceneInstances, 1u) << "the box behind the camera is not drawn";
    EXPECT_TRUE(reddish(at(project({-2.5f, 0.5f, 0})))) << glm::to_string(at(project({-2.5f, 0.5f, 0})));
}

// Two see-through panes on the line of sight, the near one made first: the far one is
// drawn first all the same, so the near one's colour is the one over the other.
TEST_F(OffscreenRenderTest, SeeThroughThingsBlendFarthestFirst) {
    auto& nearPane = mesh("Near", "box", {1, 0, 0, 0.6f}, {0, 2, -4});
    auto& farPane = mesh("Far", "box", {0, 0, 1, 0.6f}, {0, -2, 4});
    for (MeshRenderer* pane : {&nearPane, &farPane}) pane->object().transform().setLocalScale({4, 4, 4});
    render();
    glm::vec4 c = at(project({0, 2, -4}));
    EXPECT_GT(c.r, 1.5f * c.b) << "the near pane's red is over the far one's blue: " << glm::to_string(c);
}

// Looking down past the dome's lowest ring with no ground below: the frame shows the sky's
// darkened horizon there, never the camera's clear colour.
TEST_F(OffscreenRenderTest, BelowTheSkyDomeTheSkyColourGoesOn) {
    engine.scene().createObject("Sky").addComponent<Skybox>();
    camera->transform().setEulerAngles({80, 0, 0});
    render();
    glm::vec4 lowest(1), highest(0);
    for (glm::ivec2 p : {glm::ivec2{10, 10}, glm::ivec2{160, 90}, glm::ivec2{310, 170}}) {
        lowest = glm::min(lowest, at(p));
        highest = glm::max(highest, at(p));
    }
    EXPECT_GT(lowest.b, 0.5f) << glm::to_string(lowest);
    EXPECT_LT(glm::length(highest - lowest), 0.05f) << "one even colour";
}

// Plain panels, pictures (whole and sliced) and a label share one draw; plain colours stay exact.
TEST_F(OffscreenRenderTest, PlainImagesPicturesAndTextShareOneDraw) {
    auto& left = element<Image>("Left", {0, 0}, {0, 0}, {200, 200});
    left.color = {0.2f, 0.4f, 0.6f, 1};
    element<Image>("Shadow", {0.5f, 0}, {0, 0}, {200, 200}).sprite.name = "blob_shadow";
    auto& label = element<Text>("Label", {0.5f, 0.5f}, {0, 0}, {400, 100});
    label.text = "GAS";
    label.fontSize = 60;
    auto& pool = element<Image>("Pool", {0.5f, 1}, {0, 0}, {300, 100});
    pool.sprite.name = "light_pool";
    pool.sliceBorder = 0.25f;
    pool.sliceSize = 20;
    auto& right = element<Image>("Right", {1, 0}, {0, 0}, {200, 200});
    right.color = {0.8f, 0.6f, 0.2f, 0.5f};
    render();
    EXPECT_EQ(view->renderer().stats().uiDrawCalls, 1u);
    EXPECT_LT(glm::length(at({20, 20}) - glm::vec4(0.2f, 0.4f, 0.6f, 1)), 0.01f) << glm::to_string(at({20, 20}));
    EXPECT_LT(glm::length(at({300, 20}) - glm::vec4(0.4f, 0.3f, 0.1f, 1)), 0.01f) << "half over black: " << glm::to_string(at({300, 20}));
}

}  // namespace
}  // namespace render_test
