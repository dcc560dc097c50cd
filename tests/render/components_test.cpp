// The render data model: scene files read into the render components, the active camera
// and light, and materials by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_loader.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_module.h"
#include "engine/render/skybox.h"
#include "engine/render/sprite_renderer.h"

namespace {
using namespace engine;
namespace fs = std::filesystem;

// Gives each test a fresh engine and a temporary folder that serves both as the scene loader's
// folder and as the place where material files are looked up. Tests either load one object from
// JSON or build objects straight in the engine's scene.
class RenderComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerRenderTypes();
        engine.log().setEcho(false);
        // The process id keeps test programs running at the same time out of each other's folder,
        // which TearDown deletes whole.
        dir = fs::temp_directory_path() / ("curbside-render-" + std::to_string(::getpid()));
        fs::create_directories(dir / "materials");
        materials().setFolder(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Loads one object's components from JSON; null with `errors` set when the load fails.
    std::unique_ptr<Scene> load(const std::string& components) {
        errors.clear();
        // The caller's text is spliced in as the components array, so it must be a complete JSON
        // array. The object is named "Thing", which is the name openWith looks up.
        Json doc = Json::parse(R"({"name": "Test", "objects": [{"name": "Thing", "components": )" + components + "}]}");
        return SceneLoader(engine, dir).loadJson(doc, "test.json", dir, errors);
    }
    Object& openWith(const std::string& components) {
        auto scene = load(components);
        EXPECT_TRUE(scene) << (errors.empty() ? "" : errors.front());
        // The engine takes over the scene here, so the returned reference is good only while that
        // scene stays open.
        engine.openScene(std::move(scene));
        return *engine.find("Thing");
    }

    Engine engine;
    fs::path dir;
    std::vector<std::string> errors;
};

TEST_F(RenderComponentsTest, SceneFieldsReachTheComponents) {
    Object& o = openWith(R"([
        {"type": "Camera", "fieldOfView": 45, "near": 0.5, "far": 300, "clearColor": [0.1, 0.2, 0.3, 1]},
        {"type": "Light", "color": [1, 0.5, 0.25], "intensity": 0.8},
        {"type": "MeshRenderer", "mesh": "cylinder", "castShadows": true,
         "material": {"color": [1, 0, 0, 1], "texture": "asphalt", "shader": "unlit", "tiling": [2, 3]}},
        {"type": "SpriteRenderer", "sprite": "ui/marker", "color": [0, 1, 0, 0.5]},
        {"type": "ParticleSystem", "kind": "Snow", "count": 200, "area": [10, 5, 10]},
        {"type": "Skybox", "material": "night_sky", "fog": true, "fogStart": 10, "fogEnd": 50}])");
    auto* camera = o.getComponent<Camera>();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 45);
    EXPECT_FLOAT_EQ(camera->near, 0.5f);
    EXPECT_FLOAT_EQ(camera->far, 300);
    EXPECT_EQ(camera->clearColor, glm::vec4(0.1f, 0.2f, 0.3f, 1));
    // The scene gives the light three numbers; the missing alpha comes out as 1.
    EXPECT_EQ(o.getComponent<Light>()->color, glm::vec4(1, 0.5f, 0.25f, 1));
    auto* renderer = o.getComponent<MeshRenderer>();
    EXPECT_EQ(renderer->mesh, "cylinder");
    EXPECT_TRUE(renderer->castShadows);
    EXPECT_EQ(renderer->material.color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(renderer->material.texture, "asphalt");
    EXPECT_TRUE(renderer->material.unlit());
    EXPECT_EQ(renderer->material.tiling, glm::vec2(2, 3));
    EXPECT_EQ(o.getComponent<SpriteRenderer>()->sprite.name, "ui/marker");
    EXPECT_EQ(o.getComponent<ParticleSystem>()->kind, ParticleKind::Snow);
    auto* sky = o.getComponent<Skybox>();
    EXPECT_EQ(sky->material.name, "night_sky");
    EXPECT_TRUE(sky->fog);
    EXPECT_EQ(Skybox::main(engine), sky);
}

TEST_F(RenderComponentsTest, MaterialFieldsAreReachableByDottedName) {
    Object& o = openWith(R"([{"type": "MeshRenderer", "material": "asphalt"}])");
    auto& renderer = *o.getComponent<MeshRenderer>();
    EXPECT_EQ(readField(renderer, "material.texture"), "asphalt");
    // The least context writeField can work with: no reference to another object resolves, and
    // deferred work runs at once because no later loading step would run it.
    struct : FieldContext {
        Object* resolveObject(std::string_view, Object*, std::string&) override { return nullptr; }
        void defer(std::function<void()> fix) override { fix(); }
    } ctx;
    // writeField returns its error text, so an empty string means the value was accepted.
    EXPECT_EQ(writeField(renderer, "material.color", Json::array({0, 0, 1, 1}), ctx), "");
    EXPECT_EQ(renderer.material.color, glm::vec4(0, 0, 1, 1));
    // A whole material swapped by name, as the game swaps day and night skies.
    EXPECT_EQ(writeField(renderer, "material", "night_sky", ctx), "");
    // Writing a bare name brings in the named material's contents, not just its name: the texture
    // was "asphalt" before.
    EXPECT_EQ(renderer.material.texture, "sky_night");
    // What is written reads back as the same material.
    Json written = readField(renderer, "material");
    EXPECT_EQ(writeField(renderer, "material", written, ctx), "");
    EXPECT_EQ(renderer.material.texture, "sky_night");
}

TEST_F(RenderComponentsTest, MaterialFilesAreFoundByName) {
    // The name used in a scene is the file's name without its extension. This JSON holds no name
    // of its own, yet the loaded material reports "red_paint".
    std::ofstream(dir / "materials" / "red_paint.json") << R"({"color": [0.8, 0.1, 0.1, 1], "texture": "lines"})";
    // The misspelt key must fail the whole load, with the key in the message, rather than be
    // skipped and leave a default colour.
    std::ofstream(dir / "materials" / "broken.json") << R"({"colour": [1, 1, 1, 1]})";
    Object& o = openWith(R"([{"type": "MeshRenderer", "material": "red_paint"}])");
    const Material& m = o.getComponent<MeshRenderer>()->material;
    EXPECT_EQ(m.name, "red_paint");
    EXPECT_EQ(m.texture, "lines");
    EXPECT_FALSE(load(R"([{"type": "MeshRenderer", "material": "broken"}])"));
    // An assertion that stops the test, since front() on an empty list is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("colour"), std::string::npos) << errors.front();
}

TEST_F(RenderComponentsTest, BadMaterialsFailTheLoadWithOneClearLine) {
    struct Case {
        const char* material;
        const char* mentions;
    };
    // In order: a name nobody defined, a shader that does not exist, a key that does not exist, a
    // value of the wrong type, and a material that is neither a name nor an object.
    const Case cases[] = {{R"("no_such_material")", "no material 'no_such_material'"},
                          {R"({"shader": "glow"})", "unknown shader 'glow'"},
                          {R"({"colour": [1, 0, 0, 1]})", "unknown material key 'colour'"},
                          {R"({"color": "red"})", "expected [r,g,b,a]"},
                          {"42", "a material name"}};
    for (auto [material, mentions] : cases) {
        // The case's text becomes the material value as it stands, so 42 is loaded as the number
        // in "material": 42, while names carry their own quotes.
        EXPECT_FALSE(load(std::string(R"([{"type": "MeshRenderer", "material": )") + material + "}]")) << material;
        ASSERT_FALSE(errors.empty()) << material;
        EXPECT_NE(errors.front().find(mentions), std::string::npos) << errors.front();
    }
}

// Checks the rule for choosing among live cameras: greater depth wins, the latest to go live wins
// a tie, and with none live the result is null.
TEST_F(RenderComponentsTest, ActiveCameraFollowsActivationAndDepth) {
    Object& a = engine.scene().createObject("Car Camera");
    Object& b = engine.scene().createObject("Orbit Camera");
    auto& carCamera = a.addComponent<Camera>();
    auto& orbitCamera = b.addComponent<Camera>();
    EXPECT_EQ(Camera::active(engine), &orbitCamera);   // the one that went live last
    b.setActive(false);
    EXPECT_EQ(Camera::active(engine), &carCamera);
    // Going live again makes the orbit camera the latest, so it would win a tie. Only the car
    // camera's greater depth can explain the next result.
    b.setActive(true);
    carCamera.depth = 1;
    EXPECT_EQ(Camera::active(engine), &carCamera);
    a.setActive(false);
    b.setActive(false);
    EXPECT_EQ(Camera::active(engine), nullptr);
}

TEST_F(RenderComponentsTest, CameraLooksAlongItsForwardAxis) {
    Object& o = engine.scene().createObject("Camera");
    auto& camera = o.addComponent<Camera>();
    o.transform().setPosition({0, 2, -10});
    o.transform().setEulerAngles({0, 90, 0});   // now looking along world +X
    glm::mat4 viewProjection = camera.projection(16.0f / 9.0f) * camera.view();
    // Dividing by w gives normalised coordinates, where x and y are 0 at the centre of the picture
    // and grow to the right and upwards.
    auto ndc = [&](glm::vec3 world) {
        glm::vec4 clip = viewProjection * glm::vec4(world, 1);
        return glm::vec3(clip) / clip.w;
    };
    // The camera stands at (0, 2, -10) facing +X, so this point is 20 units straight ahead and
    // must land in the centre of the picture, nearer than the far plane at depth 1.
    glm::vec3 ahead = ndc({20, 2, -10});
    EXPECT_NEAR(ahead.x, 0, 1e-4);
    EXPECT_NEAR(ahead.y, 0, 1e-4);
    EXPECT_LT(ahead.z, 1);
    EXPECT_GT(ndc({20, 2, -12}).x, 0);   // world -Z is on the camera's right when it faces +X
    EXPECT_GT(ndc({20, 5, -10}).y, 0);   // up is up
    EXPECT_GT(ndc({30, 2, -10}).z, ahead.z);   // farther is deeper
}

TEST_F(RenderComponentsTest, ParticlesStayInsideTheirBoxAndRepeat) {
    Object& o = engine.scene().createObject("Rain");
    auto& rain = o.addComponent<ParticleSystem>();
    rain.area = {10, 6, 8};
    // The late times show that drops wrap round inside the box instead of drifting out of it.
    // Offsets are measured from the box's centre, so an area of 10 by 6 by 8 allows 5, 3 and 4
    // either way.
    for (float time : {0.0f, 0.37f, 12.5f, 1000.0f})
        for (int i = 0; i < 200; ++i) {
            glm::vec3 p = rain.particleOffset(i, time);
            EXPECT_LE(glm::abs(p.x), 5.0f);
            EXPECT_LE(glm::abs(p.y), 3.0f);
            EXPECT_LE(glm::abs(p.z), 4.0f);
            // The offset depends on the index and the time alone; asking twice must give exactly
            // the same point, with no state carried between calls.
            EXPECT_EQ(p, rain.particleOffset(i, time));
        }
    // Rain falls: a short moment later a drop is lower (unless it wrapped to the top).
    int fell = 0;
    // Each comparison adds 0 or 1. Over this hundredth of a second a few drops may pass the bottom
    // and reappear at the top, so up to 9 of the 100 may fail to be lower.
    for (int i = 0; i < 100; ++i) fell += rain.particleOffset(i, 1.01f).y < rain.particleOffset(i, 1.0f).y;
    EXPECT_GT(fell, 90);
}

}  // namespace
