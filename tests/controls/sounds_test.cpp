// The scene's sound as a whole, from the stored setting: on a small scene of its own, and
// on the real level scene, where what the mixer puts out is what a player would hear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <unistd.h>
#include <vector>

#include "app/bootstrap.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/controls/sounds.h"

namespace {
using namespace engine;
using game::Sounds;

// Checks that one stored number decides both whether the listener is enabled and whether the root
// of the sound objects is active. The first tests wire a Sounds component by hand in a bare engine
// and run a frame to apply the setting. The level tests launch the real scene instead and pull
// samples straight from the mixer, so silence and sound are measured and not inferred from flags.
// There the setting must be written during the launch, before the scene's first frames.
TEST(Sounds, TheStoredSettingSwitchesListenerAndSoundRootTogether) {
    struct Case {
        std::optional<int> stored;
        bool on;
    };
    // Only exactly 1 means on: a missing value, 0 and even 2 all leave the sound off.
    for (auto [stored, on] : {Case{std::nullopt, false}, Case{1, true}, Case{0, false}, Case{2, false}}) {
        Engine engine;
        if (stored) engine.prefs().setInt("Sound", *stored);
        auto& listener = engine.scene().createObject("Camera").addComponent<AudioListener>();
        Object& root = engine.scene().createObject("Sounds");
        auto& sounds = engine.scene().createObject("Audio").addComponent<Sounds>();
        sounds.audioListener = &listener;
        sounds.allSounds = &root;
        engine.frame();
        std::string label = stored ? std::to_string(*stored) : "never written";
        EXPECT_EQ(listener.enabled(), on) << label;
        EXPECT_EQ(root.activeSelf(), on) << label;
        // Pausing and resuming must not wake a root that the setting keeps off, so the resume is
        // the part that matters in the rows that are off.
        sounds.SoundOff();
        sounds.SoundOn();
        EXPECT_EQ(root.activeSelf(), on) << label << ": pause and resume leave the setting alone";
    }
}

TEST(Sounds, ASettingChangedLaterIsTakenUpWhenAsked) {
    Engine engine;
    engine.log().setEcho(false);
    Object& root = engine.scene().createObject("Sounds");
    auto& sounds = root.addComponent<Sounds>();
    // The root holds the component itself, so applying "off" deactivates the very object that must
    // later switch it back on. The listener is left unset on purpose.
    sounds.allSounds = &root;
    engine.frame();
    EXPECT_FALSE(root.activeSelf());
    engine.prefs().setInt("Sound", 1);
    // Called directly, because the changed preference is not expected to be noticed by itself. The
    // missing listener is met a second time here, yet the log must still count one report.
    sounds.SetAudioListener();
    EXPECT_TRUE(root.activeSelf()) << "a root switched off with its own Sounds comes back";
    EXPECT_EQ(engine.log().count("Sounds.audioListener is not set on 'Sounds'"), 1);
}

// The level scene as the game opens it, level 1 with vehicle 1.
class LevelSound : public ::testing::Test {
protected:
    void open(std::optional<int> sound) {
        Launch launch;
        launch.dataDir = std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets";
        launch.saveDir = std::filesystem::temp_directory_path() /
                         ("curbside-controls-sound-" + std::to_string(::getpid()) + "-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        launch.scene = "Game Play";
        launch.echoLog = false;
        // Clears anything an earlier run left behind, so "never written" really means that no
        // value is stored.
        std::filesystem::remove_all(launch.saveDir);
        std::string error;
        engine = curbside::launchEngine(launch, error, [&](Engine& e) {
            e.prefs().setInt("Level", 1);
            if (sound) e.prefs().setInt("Sound", *sound);
        });
        ASSERT_TRUE(engine) << error;
        engine->runFrames(2);
    }
    void TearDown() override {
        // The launch options were local to open(), so the folder's path is taken from the engine,
        // which is null if the launch failed.
        if (engine) std::filesystem::remove_all(engine->options().saveDir);
    }
    // The loudest sample of the next tenth of a second of the mix.
    float loudness() {
        // Two interleaved samples make one frame, so the buffer holds twice the frame count and
        // mix() is given half its size. A rate of 48000, for example, would make 9600 floats for
        // 4800 frames.
        std::vector<float> out(2 * kMixRate / 10);
        audioOutput(*engine).mixer().mix(out.data(), out.size() / 2);
        float peak = 0;
        // The absolute value counts negative swings too, so a peak of 0 means that every sample
        // was exactly silent.
        for (float s : out) peak = std::max(peak, std::abs(s));
        return peak;
    }
    AudioSource& source(const char* path) { return *engine->find(path)->getComponent<AudioSource>(); }

    std::unique_ptr<Engine> engine;
};

TEST_F(LevelSound, NeverSwitchedOnTheLevelStartsSilent) {
    open(std::nullopt);
    EXPECT_FALSE(engine->find("Cameras")->getComponent<AudioListener>()->enabled());
    EXPECT_FALSE(engine->find("Sounds")->activeSelf());
    // Playing a coin makes the silence meaningful: without it the mix might be empty for lack of
    // anything to play.
    source("Sounds/Coins").play();
    EXPECT_EQ(loudness(), 0);
}

TEST_F(LevelSound, SwitchedOnTheEngineAndTheEffectsAreHeard) {
    open(1);
    EXPECT_TRUE(engine->find("Cameras")->getComponent<AudioListener>()->enabled());
    EXPECT_TRUE(source("Sounds/Background/Engine").isPlaying());
    EXPECT_GT(loudness(), 0.01f) << "the engine";
    // Stopping the engine sound and measuring silence first means the last peak can come only from
    // the coin.
    source("Sounds/Background/Engine").stop();
    EXPECT_EQ(loudness(), 0) << "nothing else playing";
    source("Sounds/Coins").play();
    EXPECT_GT(loudness(), 0.01f) << "a coin";
}

}  // namespace
