// Level 1 after its intro, rendered offscreen at 1280x720 as `curbside --screenshot` does:
// the car, the bay and the HUD each put their own pixels on screen (each count drops
// when that part alone is hidden).
#include <filesystem>
#include <functional>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "engine/render/offscreen_view.h"

namespace {

constexpr glm::ivec2 kSize{1280, 720};
constexpr int kAfterIntroFrames = 60 * 21;   // the intro orbits for 20 s

using PixelTest = std::function<bool(glm::vec3)>;

bool reddish(glm::vec3 c) { return c.r > 0.45f && c.g < 0.3f && c.b < 0.3f; }
bool tealish(glm::vec3 c) { return c.g > 0.55f && c.b > 0.4f && c.r < 0.45f && c.g > c.b; }
bool whitish(glm::vec3 c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }

class LevelScreenshot : public ::testing::Test {
protected:
    static void SetUpTestSuite() { curbside::registerAllTypes(); }
    void SetUp() override {
        engine::Launch launch;
        launch.dataDir = std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets";
        launch.saveDir = std::filesystem::temp_directory_path() / ("curbside-playable-shot-" + std::to_string(::getpid()));
        launch.scene = "Game Play";
        launch.echoLog = false;
        launch.screen = kSize;
        std::filesystem::remove_all(launch.saveDir);
        std::string error;
        engine = curbside::launchEngine(launch, error, [](engine::Engine& e) {
            e.prefs().setInt("Level", 1);
            e.prefs().setInt("Vehicle", 1);
        });
        ASSERT_TRUE(engine) << error;
        view = engine::OffscreenView::open(*engine, kSize, error);
        if (!view) GTEST_SKIP() << "no offscreen GL context: " << error;
        engine->runFrames(kAfterIntroFrames);
    }
    // Pixels passing `test` in the box [min, max) (pixels, origin bottom-left).
    int count(const PixelTest& test, glm::ivec2 min = {0, 0}, glm::ivec2 max = kSize) {
        view->render(*engine);
        engine::Pixels p = view->read();
        int n = 0;
        for (int y = min.y; y < max.y; ++y)
            for (int x = min.x; x < max.x; ++x) {
                const std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * p.size.x + x) * 4];
                n += test(glm::vec3(px[0], px[1], px[2]) / 255.0f) ? 1 : 0;
            }
        return n;
    }
    // Pixels that `part` alone puts on screen: with it shown, minus with it hidden.
    int shownBy(const char* part, const PixelTest& test, glm::ivec2 min = {0, 0}, glm::ivec2 max = kSize) {
        engine::Object* o = engine->find(part);
        EXPECT_TRUE(o) << part;
        if (!o) return 0;
        int with = count(test, min, max);
        o->setActive(false);
        int without = count(test, min, max);
        o->setActive(true);
        return with - without;
    }
    void TearDown() override {
        view.reset();
        if (engine) std::filesystem::remove_all(engine->options().saveDir);
    }
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::OffscreenView> view;
};

TEST_F(LevelScreenshot, TheCarTheBayAndTheHudAreOnScreen) {
    EXPECT_GT(shownBy("Vehicle 1", reddish), 2000) << "the red car in front of the chase camera";
    EXPECT_GT(shownBy("Level 1/Bay", tealish), 30) << "the teal bay marker down the road";
    EXPECT_GT(shownBy("HUD", reddish, {1000, 40}, {1100, 140}), 5000) << "the brake pedal, bottom right";
    EXPECT_GT(shownBy("HUD/Time", whitish, {540, 650}, {740, 710}), 40) << "the countdown's digits";
}

}  // namespace
