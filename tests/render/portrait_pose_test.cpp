// An object with a portrait pose stands there on a tall screen from its first frame on and
// gets its own pose back on a wide one, including where it was moved to meanwhile.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene_loader.h"
#include "engine/core/transform.h"
#include "engine/render/render_module.h"

namespace {
using namespace engine;

constexpr glm::vec3 kWide{-2.2f, 2.4f, -8.5f}, kTall{0, 3, -10};

class PortraitPoseTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerRenderTypes();
        engine.log().setEcho(false);
    }
    // The scene file's camera, opened on a screen of `size`.
    Transform& opened(glm::ivec2 size) {
        engine.setScreenSize(size);
        Json doc = Json::parse(R"({"name": "Test", "objects": [{"name": "Camera",
            "transform": {"position": [-2.2, 2.4, -8.5], "rotation": [11, 0, 0]},
            "components": [{"type": "Camera"}, {"type": "PortraitPose", "position": [0, 3, -10], "rotation": [16, 0, 0]}]}]})");
        std::vector<std::string> errors;
        auto scene = SceneLoader(engine, ".").loadJson(doc, "test.json", ".", errors);
        EXPECT_TRUE(scene) << (errors.empty() ? "" : errors.front());
        engine.openScene(std::move(scene));
        return engine.find("Camera")->transform();
    }
    static float pitch(const Transform& t) { return glm::degrees(glm::pitch(t.localRotation())); }

    Engine engine;
};

TEST_F(PortraitPoseTest, ATallScreenFromTheStartShowsThePortraitPoseBeforeAnyFrame) {
    struct Case {
        glm::ivec2 screen;
        glm::vec3 position;
        float pitch;
    };
    for (auto [screen, position, degrees] :
         {Case{{1280, 720}, kWide, 11}, Case{{720, 720}, kWide, 11}, Case{{720, 1280}, kTall, 16}}) {
        Transform& t = opened(screen);
        EXPECT_EQ(t.localPosition(), position) << screen.x << "x" << screen.y;
        EXPECT_NEAR(pitch(t), degrees, 1e-3) << screen.x << "x" << screen.y;
    }
}

TEST_F(PortraitPoseTest, TurningTheScreenMovesItAndTurningBackRestoresWhereItWas) {
    Transform& t = opened({1280, 720});
    t.setLocalPosition({-1, 2, -9});   // moved by something else while wide
    engine.setScreenSize({720, 1280});
    engine.frame();
    EXPECT_EQ(t.localPosition(), kTall);
    EXPECT_NEAR(pitch(t), 16, 1e-3);
    engine.setScreenSize({1280, 720});
    engine.frame();
    EXPECT_EQ(t.localPosition(), glm::vec3(-1, 2, -9));
    EXPECT_NEAR(pitch(t), 11, 1e-3);
}

}  // namespace
