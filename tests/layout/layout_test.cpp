// No text overlaps another element, spills out of its own rectangle (wrapped or cut short) or
// leaves the screen, on the HUD, its dialogues and each menu page and dialogue, at 1280x720,
// 1920x1080 and 720x1280, and on a long phone (20:9) held either way. Each view is reached as a
// player would (clicks, the game's own operations); the check lays the texts out with the
// real font and compares their glyph boxes with every other element shown. A text may lie on
// its own parents (its button, its panel), on a plate drawn under it to its own or a parent's
// size, and on full-screen shades.
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "engine/core/scenario_runner.h"
#include "engine/core/scenario_steps.h"
#include "engine/ui/pointer_handler.h"
#include "screen_boxes.h"

namespace layout_test {
namespace {

namespace fs = std::filesystem;
using engine::Json;

struct View {
    const char* name;
    const char* scene;
    const char* steps;                 // scenario steps, as in a scenario file
    std::vector<std::string> roots;    // what is on screen in this view
    std::vector<std::string> show = {};   // shown as a level would show them (lift, switch...)
    int level = 0;                        // the level played, when its own controls are looked at
};

const char* const kMenuPrefs = R"({"Cash": 2400, "Gold": 12, "UnlockedLevels": 13, "PlayerName": "Sam",
                                   "ShowSettingDialogue": 1, "Sound": 1, "Controls": "Steering"})";

// The test network's banner, over the menu pages as a real one would be.
const char* const kBanner = "/persistent/Test Ads";
const char* const kGarage = R"([{"advance": 0.5}, {"click": "Canvas/Main Menu/Play"}, {"advance": 1}])";
const char* const kLevelPages = R"([{"advance": 0.5}, {"click": "Canvas/Main Menu/Play"}, {"advance": 1},
                                    {"click": "Canvas/Vehicle Selection/Select"}, {"advance": 2.5}])";
const std::vector<std::string> kHudExtras = {"HUD/Lift Up", "HUD/Lift Down", "HUD/Switch", "HUD/Task Panel",
                                             "HUD/Rear View", "HUD/Parking Bar"};
const char* const kDriving = R"([{"frames": 2}, {"click": "HUD/Skip/Button"}, {"advance": 1},
    {"set": "@HUD/Task Panel/Task#Text", "field": "text", "value": "Park beside the fountain"}])";

// A level whose objects bring their own controls, shown over the driving HUD with what the
// HUD shows now and then (the rear view while reversing, the parking bar in a bay).
View levelView(const char* name, int level, const std::string& root, std::vector<std::string> show,
               const std::string& moreSteps = "") {
    static std::vector<std::string> steps;   // the views keep pointers into it
    const std::string prefix = "Level " + std::to_string(level) + "/";
    for (std::string& path : show) path = prefix + path;
    show.insert(show.end(), {"HUD/Rear View", "HUD/Parking Bar"});
    steps.push_back(std::string(kDriving).insert(std::string(kDriving).size() - 1, moreSteps));
    return {name, "Game Play", steps.back().c_str(), {"HUD", prefix + root}, show, level};
}

std::string dialogueSteps(const std::string& target, const std::string& op) {
    return R"([{"advance": 0.5}, {"call": ")" + target + R"(", "op": ")" + op + R"("}, {"advance": 1.2}])";
}

View dialogue(const char* name) {
    static std::vector<std::string> steps;   // the views keep pointers into it
    steps.push_back(dialogueSteps("@Canvas/Dialogs/" + std::string(name) + "#Dialogue", "ShowDialogue"));
    return {name, "Selection", steps.back().c_str(), {"Canvas/Dialogs/" + std::string(name)}};
}

std::vector<View> views() {
    static const std::string rate = dialogueSteps("@Canvas/Dialogs#RateUsDialogue", "ShowRateUsDialogue");
    static const std::string exit = dialogueSteps("@Canvas/Main Menu#ExitDialogue", "ShowExitDialogue");
    static const std::string paint = std::string(kGarage).insert(std::string(kGarage).size() - 1,
        R"(, {"click": "Canvas/Vehicle Selection/Paint"}, {"advance": 0.5})");
    static const std::string locked = std::string(kGarage).insert(std::string(kGarage).size() - 1,
        R"(, {"click": "Canvas/Vehicle Selection/Right"}, {"advance": 1})");
    static const std::string mode = std::string(kLevelPages).insert(std::string(kLevelPages).size() - 1,
        R"(, {"click": "Canvas/Level Selection/Mode"}, {"advance": 0.5})");
    std::vector<View> all = {
        {"splash", "Splash", R"([{"frames": 3}])", {"Canvas"}},
        {"main menu", "Selection", R"([{"advance": 1.5}])", {"Canvas/Main Menu", "Canvas/Top Bar", kBanner}},
        {"garage", "Selection", kGarage, {"Canvas/Vehicle Selection", "Canvas/Top Bar", kBanner}},
        {"garage, a locked vehicle", "Selection", locked.c_str(), {"Canvas/Vehicle Selection", "Canvas/Top Bar", kBanner}},
        {"paint", "Selection", paint.c_str(), {"Canvas/Vehicle Selection", "Canvas/Dialogs/Colors"}},
        {"level pages", "Selection", kLevelPages, {"Canvas/Level Selection", "Canvas/Top Bar", kBanner}},
        {"mode", "Selection", mode.c_str(), {"Canvas/Mode Selection/Dialog"}},
        {"rate us", "Selection", rate.c_str(), {"Canvas/Dialogs/Rate Us"}},
        {"exit", "Selection", exit.c_str(), {"Canvas/Dialogs/Exit"}},
        {"HUD in the intro", "Game Play", R"([{"frames": 2}, {"advance": 2}])", {"HUD"}},
        {"HUD with the wheel", "Game Play", kDriving, {"HUD"}, kHudExtras},
        {"HUD with tilt", "Game Play", kDriving, {"HUD"}, kHudExtras},
        {"HUD with buttons", "Game Play", kDriving, {"HUD"}, kHudExtras},
        {"pause", "Game Play", R"([{"frames": 2}, {"click": "HUD/Pause"}, {"advance": 0.5}])", {"UI/Pause Dialogue"}},
        {"level complete", "Game Play",
         R"([{"frames": 2}, {"set": "@GameManager#GameManager", "field": "levelComplete", "value": true}, {"advance": 4}])",
         {"UI/Result"}},
        {"level failed", "Game Play",
         R"([{"frames": 2}, {"set": "@GameManager#GameManager", "field": "gameOver", "value": true}, {"advance": 4}])",
         {"UI/Result"}},
    };
    all.push_back(levelView("the lift's buttons", 14, "Lift/Lift Buttons", {"Lift/Lift Buttons/Up", "Lift/Lift Buttons/Down"}));
    all.push_back(levelView("the fork lever", 16, "Forklift/Fork Controls", {"Forklift/Fork Controls"}));
    all.push_back(levelView("the task panel", 19, "Task Panel", {"Task Panel/Panel"},
        R"(, {"set": "@Level 19/Task Panel/Panel/Title#Text", "field": "text", "value": "Through the gate"},
             {"set": "@Level 19/Task Panel/Panel/Content#Text", "field": "text",
              "value": "Wait in the loading zone while the bar fills."})"));
    all.push_back(levelView("the switch zone's button", 23, "Switch Zone/Switch Button", {"Switch Zone/Switch Button/Button"}));
    for (const char* name : {"Store", "Insufficient Cash", "Unlock Confirmation", "Insufficient Gold", "Upgrade Confirmation",
                             "Unlock First", "Store Insufficient Cash", "Player Name", "Help", "Settings Dialogue"})
        all.push_back(dialogue(name));
    return all;
}

std::string scheme(const View& view) {
    std::string name = view.name;
    if (name.find("tilt") != std::string::npos) return "Tilt";
    if (name.find("buttons") != std::string::npos) return "Buttons";
    return "Steering";
}

// References in steps resolve at once, in the open scene.
class ImmediateRefs : public engine::FieldContext {
public:
    explicit ImmediateRefs(engine::Engine& engine) : engine_(engine) {}
    engine::Object* resolveObject(std::string_view path, engine::Object*, std::string&) override { return engine_.find(path); }
    void defer(std::function<void()> fix) override { fix(); }

private:
    engine::Engine& engine_;
};

std::string runStep(engine::Engine& engine, const Json& step) {
    ImmediateRefs refs(engine);
    for (auto& [kind, value] : step.items())
        if (const auto* handler = engine::scenarioSteps().step(kind)) return (*handler)(step, engine, refs);
    return "no such step: " + step.dump();
}

// What is wrong on screen: one line per text that overlaps something or leaves the screen.
std::vector<std::string> problems(engine::Engine& engine, const Fonts& fonts, const View& view) {
    constexpr float kSlack = 1;   // pixels
    std::vector<std::string> found;
    auto shown = shownElements(engine, fonts, view.roots);
    for (const ShownElement& text : shown) {
        if (text.text.empty()) continue;
        if (!text.box.inside(glm::vec2(engine.screenSize()), kSlack)) found.push_back("'" + text.text + "' (" + text.path + ") leaves the screen");
        if (!text.box.within(text.rect, kSlack)) found.push_back("'" + text.text + "' (" + text.path + ") spills out of its rectangle");
        for (const ShownElement& other : shown) {
            bool own = &other == &text ||
                       std::find(text.ancestors.begin(), text.ancestors.end(), other.object) != text.ancestors.end() ||
                       (&other < &text && std::any_of(text.plates.begin(), text.plates.end(),
                                                      [&](const Box& plate) { return plate.same(other.rect, kSlack); }));
            if (own || !text.box.overlaps(other.box, kSlack)) continue;
            if (!other.text.empty() && &other < &text) continue;   // two texts: said once
            found.push_back("'" + text.text + "' (" + text.path + ") overlaps " + other.path);
        }
    }
    return found;
}

class Layout : public ::testing::TestWithParam<glm::ivec2> {
protected:
    static void SetUpTestSuite() {
        curbside::registerAllTypes();
        engine::registerCoreScenarioSteps();
    }
    void SetUp() override {
        auto file = engine::findFont("");
        if (!file) GTEST_SKIP() << "no font installed";
        std::string error;
        font = engine::FontFace::load(*file, error);
        ASSERT_TRUE(font) << error;
        if (auto boldFile = engine::findBoldFont(*file)) bold = engine::FontFace::load(*boldFile, error);
        launch.dataDir = fs::path(CURBSIDE_SOURCE_DIR) / "assets";
        launch.saveDir = fs::temp_directory_path() / ("curbside-layout-" + std::to_string(::getpid()));
        launch.echoLog = false;
        launch.screen = GetParam();
    }
    void TearDown() override { fs::remove_all(launch.saveDir); }

    std::unique_ptr<engine::Engine> open(const View& view) {
        fs::remove_all(launch.saveDir);
        launch.scene = view.scene;
        std::string error;
        auto engine = curbside::launchEngine(launch, error);
        if (!engine) return nullptr;
        const Json prefs = Json::parse(kMenuPrefs);
        for (auto& [key, value] : prefs.items()) {
            if (value.is_string()) engine->prefs().setString(key, value.get<std::string>());
            else engine->prefs().setInt(key, value.get<int>());
        }
        engine->prefs().setString("Controls", scheme(view));
        if (view.level) engine->prefs().setInt("Level", view.level);
        Json load = Json::object();
        load["load"] = view.scene;
        EXPECT_EQ(runStep(*engine, load), "");
        return engine;
    }

    // The view on screen as a player reaches it; null (with a failure) when a step fails.
    std::unique_ptr<engine::Engine> reach(const View& view) {
        auto engine = open(view);
        if (!engine) return nullptr;
        const Json steps = Json::parse(view.steps);
        for (const Json& step : steps) {
            std::string problem = runStep(*engine, step);
            if (!problem.empty()) {
                ADD_FAILURE() << step.dump() << ": " << problem;
                return nullptr;
            }
        }
        for (const std::string& path : view.show)
            if (engine::Object* o = engine->find(path)) o->setActive(true);
        engine->frame();
        return engine;
    }

    engine::Launch launch;
    std::unique_ptr<engine::FontFace> font, bold;
};

TEST_P(Layout, NoTextOverlapsAnotherElementSpillsOrLeavesTheScreen) {
    for (const View& view : views()) {
        SCOPED_TRACE(std::string(view.name) + " at " + std::to_string(GetParam().x) + "x" + std::to_string(GetParam().y));
        auto engine = reach(view);
        ASSERT_TRUE(engine);
        auto found = problems(*engine, {*font, bold ? *bold : *font}, view);
        std::string all;
        for (const std::string& line : found) all += "\n  " + line;
        EXPECT_TRUE(found.empty()) << all;
    }
}

// The controls a driver presses are at least 64 units on each side (64 pixels at 720 high).
TEST_P(Layout, TheHudsControlsAreBigEnoughToTouch) {
    constexpr float kLeast = 64, kSlack = 1;
    float scale = static_cast<float>(std::min(GetParam().x, GetParam().y)) / 720.f;
    for (const View& view : views()) {
        if (view.roots.front() != "HUD") continue;
        SCOPED_TRACE(view.name);
        auto engine = reach(view);
        ASSERT_TRUE(engine);
        for (const ShownElement& e : shownElements(*engine, {*font, *font}, view.roots)) {
            bool pressable = std::any_of(e.object->components().begin(), e.object->components().end(), [](const auto& c) {
                return dynamic_cast<const engine::PointerHandler*>(c.get()) != nullptr;
            });
            glm::vec2 size = (e.rect.max - e.rect.min) / scale;
            if (pressable) {
                EXPECT_GE(std::min(size.x, size.y), kLeast - kSlack) << e.path;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout, ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(1920, 1080), glm::ivec2(720, 1280), glm::ivec2(2400, 1080), glm::ivec2(1080, 2400)),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

}  // namespace
}  // namespace layout_test
