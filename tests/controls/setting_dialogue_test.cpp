// The settings dialogues on small menu scenes launched as the game launches them: what is
// stored, the vehicle package's mode, the listener, the quality level and its next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <variant>

#include "app/bootstrap.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene_catalog.h"
#include "engine/render/quality_settings.h"
#include "engine/ui/toggle.h"
#include "engine/vehicle/vehicle_settings.h"
#include "game/controls/setting_dialogue.h"
#include "game/controls/setting_toggle_type_dialogue.h"

namespace {
using namespace engine;

using Pref = std::variant<int, std::string>;

// Launches small menu scenes through the game's own launch code, then works the dialogues and
// checks the stored preferences, the vehicle mode, the audio listener and the quality level. Tests
// call open() first, which starts an engine on a save folder named after the process and the test.
// Preferences given to open() are written during the launch, before the frames that start the
// scene. Opening again with the folder kept imitates a restart, so a value can be followed from a
// dialogue through storage into the next engine.
class MenuScene : public ::testing::Test {
protected:
    void TearDown() override {
        // The engine is destroyed before its save folder is deleted, so nothing is still using the
        // folder at that point.
        engine.reset();
        std::filesystem::remove_all(saveDir());
    }
    static std::filesystem::path saveDir() {
        return std::filesystem::temp_directory_path() /
               ("curbside-controls-menu-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    // Opens the fixture as "Selection"; `prefs` are written first unless `keepSave` (a restart).
    void open(const char* fixture, const std::map<std::string, Pref>& prefs = {}, bool keepSave = false) {
        // The previous engine goes first, because the new one uses the same folder and the next
        // step may delete it.
        engine.reset();
        if (!keepSave) std::filesystem::remove_all(saveDir());
        Launch launch;
        launch.saveDir = saveDir();
        launch.dataDir = CURBSIDE_SOURCE_DIR "/assets";
        launch.scene = "Selection";
        launch.echoLog = false;
        launch.addScenes = [fixture](SceneCatalog& catalog) {
            catalog.addFile("Selection", std::string(CURBSIDE_TEST_DIR "/fixtures/") + fixture);
        };
        std::string error;
        engine = curbside::launchEngine(launch, error, [&](Engine& e) {
            for (const auto& [key, value] : prefs)
                std::visit([&, k = key](const auto& v) {
                    // The type held by the variant picks the setter at compile time, so an int is
                    // stored as a number and anything else as text.
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int>) e.prefs().setInt(k, v);
                    else e.prefs().setString(k, v);
                }, value);
        });
        ASSERT_TRUE(engine) << error;
        // Two frames let the scene's components start, so the tests see the state a player would
        // find.
        engine->runFrames(2);
    }
    template <class T>
    T& component(const char* path) {
        Object* o = engine->find(path);
        EXPECT_TRUE(o) << path;
        return *o->getComponent<T>();
    }
    // Asks the current engine on each call, so the answer stays right after open() has replaced
    // the engine.
    int mode() { return VehicleSettings::of(*engine).mobileControllerMode; }

    std::unique_ptr<Engine> engine;
};

constexpr const char* kMenu = "settings_menu.json";
constexpr const char* kToggleMenu = "settings_toggle_type.json";
// Ends in a slash so that a toggle's name can be appended to give its full path.
constexpr const char* kScheme = "Canvas/Dialogs/Settings Dialogue/Body/Scheme/";

TEST_F(MenuScene, ConfirmingTheFirstRunDialogueSetsTheSteeringWheelMode) {
    open(kMenu);
    // Pins the mode before the confirmation, so the steering wheel mode seen afterwards must come
    // from the dialogue.
    ASSERT_EQ(mode(), VehicleSettings::kTouchScreen);
    component<game::SettingDialogue>("Canvas/Dialogs/Settings").HideSettingDialogue();
    EXPECT_EQ(mode(), VehicleSettings::kSteeringWheel);
    EXPECT_EQ(engine->prefs().getString("Controls", ""), "Steering");
}

TEST_F(MenuScene, EachSchemeStoresItsNameAndSetsItsMode) {
    struct Case {
        const char* toggle;
        const char* stored;
        int mode;
    };
    for (auto [toggle, stored, wanted] : {Case{"Tilt", "Tilt", VehicleSettings::kGyro},
                                        Case{"Buttons", "Buttons", VehicleSettings::kTouchScreen},
                                        Case{"Steering", "Steering", VehicleSettings::kSteeringWheel}}) {
        // "Arrow" matches none of the three toggles, so they start off and the one switched on
        // below is the only choice.
        open(kMenu, {{"Controls", std::string("Arrow")}});
        auto& dialogue = component<game::SettingDialogue>("Canvas/Dialogs/Settings");
        // Wipes whatever mode the launch left; otherwise the Buttons row could pass without
        // SetControls() setting anything.
        VehicleSettings::of(*engine).mobileControllerMode = -1;
        component<Toggle>((std::string(kScheme) + toggle).c_str()).setIsOn(true);
        dialogue.SetControls();
        EXPECT_EQ(engine->prefs().getString("Controls", ""), stored) << toggle;
        EXPECT_EQ(mode(), wanted) << toggle;
    }
}

TEST_F(MenuScene, ConfirmingWithNoSchemeOnKeepsTheStoredOne) {
    // A stored scheme makes this a later run, and the stored 0 for "Sound" would expose a
    // first-run step that switches the sound on again.
    open(kMenu, {{"Controls", std::string("Arrow")}, {"Sound", 0}});
    EXPECT_FALSE(engine->find("Canvas/Dialogs/Settings Dialogue")->activeSelf()) << "a scheme is stored";
    for (const char* name : {"Tilt", "Buttons", "Steering"})
        EXPECT_FALSE(component<Toggle>((std::string(kScheme) + name).c_str()).isOn()) << "\"Arrow\" matches none";
    component<game::SettingDialogue>("Canvas/Dialogs/Settings").SetControls();
    EXPECT_EQ(engine->prefs().getString("Controls", ""), "Arrow");
    EXPECT_EQ(engine->prefs().getInt("ShowSettingDialogue", 0), 1);
    EXPECT_EQ(engine->prefs().getInt("Sound", 7), 0) << "the first-run switch-on happens only on the first run";
}

TEST_F(MenuScene, SoundOnOffReadsNeverStoredAsOnAndSwitchesTheMenuSound) {
    open(kMenu, {{"Controls", std::string("Tilt")}});
    auto& dialogue = component<game::SettingDialogue>("Canvas/Dialogs/Settings");
    auto& listener = component<AudioListener>("Showroom Camera");
    EXPECT_FALSE(listener.enabled()) << "\"Sound\" never written: the menu's Sounds starts silent";
    // A setting that was never written counts as on here, so the first switch stores 0 and the
    // second stores 1, although the menu was silent from the start. The fallback 7 in the checks
    // would give away a value that was not stored at all.
    dialogue.SoundOnOff();
    EXPECT_EQ(engine->prefs().getInt("Sound", 7), 0);
    dialogue.SoundOnOff();
    EXPECT_EQ(engine->prefs().getInt("Sound", 7), 1);
    EXPECT_TRUE(listener.enabled());
    EXPECT_TRUE(engine->find("Sounds")->activeSelf());
}

TEST_F(MenuScene, QualityIsStoredSetAtOnceAndTakenUpAtTheNextStart) {
    struct Case {
        const char* op;
        int stored, level;
    };
    for (auto [op, stored, level] : {Case{"QualityOn", 1, 2}, Case{"QualityOff", 0, 3}}) {
        open(kMenu);
        const int own = QualitySettings::of(*engine).level();
        // If the engine already started at the wanted level, the checks after the call would prove
        // nothing.
        EXPECT_NE(own, level) << "the engine starts at a level of its own";
        // The operation is called by its name, which lets one loop body serve both rows.
        EXPECT_EQ(callOp(component<game::SettingDialogue>("Canvas/Dialogs/Settings"), op, {}), "");
        EXPECT_EQ(engine->prefs().getInt("Quality", -1), stored) << op;
        EXPECT_EQ(QualitySettings::of(*engine).level(), level) << op;
        // No preferences are passed and the folder is kept, so the level can come only from what
        // the dialogue stored before the restart.
        open(kMenu, {}, true);
        EXPECT_EQ(QualitySettings::of(*engine).level(), level) << op << ", after a restart";
    }
}

TEST_F(MenuScene, ConfirmingTheToggleDialogueSwitchesTheMainCamerasListener) {
    open(kToggleMenu);
    auto& dialogue = component<game::SettingToggleTypeDialogue>("Canvas/Settings");
    auto& listener = component<AudioListener>("Main Camera");
    // The first confirmation takes the scene's toggles as they are; the second, after the On
    // toggle is set, must turn the listener back on and store 1.
    dialogue.SetControls();
    EXPECT_FALSE(listener.enabled()) << "SoundOff was on";
    component<Toggle>("Canvas/Settings Panel/Sound/On").setIsOn(true);
    dialogue.SetControls();
    EXPECT_TRUE(listener.enabled());
    EXPECT_EQ(engine->prefs().getInt("Sound", 7), 1);
}

}  // namespace
