/*
 * Tests sound by arithmetic: each test clip holds one constant level, so a mixed sample shows
 * which sources are heard and how loudly. A source's play() starts a voice in the mixer, and each
 * call to mix() both reads the output and moves the voices on, so the frames asked for are also
 * the time that passes. Listener state is shared by the whole engine and decides what is heard,
 * while isPlaying() tells whether a voice is still alive. One test lets engine frames drive the
 * sound instead, and the last two deal with the real output device.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace {
using namespace engine;

// A clip of `frames` frames holding one constant level: mixes read back as sums of levels.
std::shared_ptr<const ClipSamples> level(float value, std::size_t frames) {
    // Two samples a frame, one for each stereo channel, so 1000 frames need 2000 values.
    auto clip = std::make_shared<ClipSamples>();
    clip->samples.assign(frames * 2, value);
    return clip;
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        registerAudioTypes();
        engine.log().setEcho(false);
        // The levels are chosen so that each sum is unique: 0.25 or 0.5 for one source alone, 0.75
        // for both.
        audioOutput(engine).clips().put("quarter", level(0.25f, 1000));
        audioOutput(engine).clips().put("half", level(0.5f, 1000));
        listenerObject = &engine.scene().createObject("Camera");
        listener = &listenerObject->addComponent<AudioListener>();
    }
    // Makes a new object on each call, so two sources can share a clip and still play
    // independently.
    AudioSource& source(const std::string& clip) {
        auto& s = engine.scene().createObject(clip).addComponent<AudioSource>();
        s.clip.name = clip;
        return s;
    }
    // The first sample of the next `frames` frames of output.
    float mix(std::size_t frames = 100) {
        // Only the first sample is returned, but every running voice moves on by the full number
        // of frames. The result therefore shows the state before that time has passed.
        std::vector<float> out(frames * 2);
        audioOutput(engine).mixer().mix(out.data(), frames);
        return out[0];
    }

    Engine engine;
    Object* listenerObject = nullptr;
    AudioListener* listener = nullptr;
};

TEST_F(AudioTest, SourcesMixAndStop) {
    AudioSource& a = source("quarter");
    AudioSource& b = source("half");
    EXPECT_FALSE(a.isPlaying());
    EXPECT_EQ(mix(), 0.0f);
    a.play();
    b.play();
    EXPECT_TRUE(a.isPlaying());
    EXPECT_FLOAT_EQ(mix(), 0.75f);
    a.stop();
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FLOAT_EQ(mix(), 0.5f);
    // A voice keeps the volume it was last given, so without the frame below the mix would still
    // read 0.5 instead of 0.5 * 0.5.
    b.volume = 0.5f;
    engine.frame();   // volume changes reach a playing voice in the frame's update
    EXPECT_FLOAT_EQ(mix(), 0.25f);
}

TEST_F(AudioTest, IsPlayingUntilTheClipEnds) {
    AudioSource& once = source("quarter");
    AudioSource& looped = source("half");
    looped.loop = true;
    once.play();
    looped.play();
    // 999 of the clip's 1000 frames; the single frame mixed next must end it, neither earlier nor
    // later.
    mix(999);
    EXPECT_TRUE(once.isPlaying()) << "one frame left";
    mix(1);
    EXPECT_FALSE(once.isPlaying()) << "ended exactly at its last frame";
    mix(5000);
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_FLOAT_EQ(mix(), 0.5f);
    AudioSource& fast = source("quarter");
    fast.pitch = 2;
    fast.play();
    mix(500);
    EXPECT_FALSE(fast.isPlaying()) << "twice the speed, half the time";
}

TEST_F(AudioTest, DisabledListenerSilencesTheOutput) {
    AudioSource& a = source("half");
    // Both flags exempt the source from the listener's volume and pause, so the silence below can
    // only come from the listener being off.
    a.ignoreListenerVolume = true;
    a.ignoreListenerPause = true;
    a.loop = true;
    a.play();
    EXPECT_FLOAT_EQ(mix(), 0.5f);
    listener->setEnabled(false);
    EXPECT_EQ(mix(), 0.0f);
    EXPECT_TRUE(a.isPlaying()) << "still playing, just not heard";
    listener->setEnabled(true);
    listenerObject->setActive(false);
    EXPECT_EQ(mix(), 0.0f) << "an inactive listener hears nothing either";
    listenerObject->setActive(true);
    EXPECT_FLOAT_EQ(mix(), 0.5f);
}

TEST_F(AudioTest, ListenerPauseAndVolume) {
    AudioSource& held = source("quarter");
    AudioSource& counting = source("half");
    counting.ignoreListenerPause = true;
    counting.ignoreListenerVolume = true;
    held.play();
    counting.play();
    AudioListener::setPause(engine, true);
    // Longer than the 1000-frame clips on purpose: the exempt source runs out during this call,
    // yet the sample returned is its first, 0.5. The held source has not moved.
    EXPECT_FLOAT_EQ(mix(2000), 0.5f) << "the paused one is silent";
    EXPECT_TRUE(held.isPlaying()) << "held, not ended";
    EXPECT_FALSE(counting.isPlaying()) << "the one that ignores the pause ran on to its end";
    AudioListener::setPause(engine, false);
    AudioListener::setVolume(engine, 0.5f);
    // 0.25 at half volume gives 0.125; the exempt source then adds its full 0.5, which makes
    // 0.625.
    EXPECT_FLOAT_EQ(mix(), 0.125f);
    counting.play();
    EXPECT_FLOAT_EQ(mix(), 0.625f) << "ignores the listener volume";
}

TEST_F(AudioTest, LifecycleStartsAndStopsSources) {
    Object& music = engine.scene().createObject("Music");
    // Switched off before the source is added, so that clip, loop and playOnAwake are all set by
    // the time activation reads them.
    music.setActive(false);
    auto& s = music.addComponent<AudioSource>();
    s.clip.name = "quarter";
    s.loop = true;
    s.playOnAwake = true;
    EXPECT_FALSE(s.isPlaying());
    music.setActive(true);
    EXPECT_TRUE(s.isPlaying()) << "plays on awake";
    music.setActive(false);
    EXPECT_FALSE(s.isPlaying()) << "stops with its object";
    s.play();
    EXPECT_FALSE(s.isPlaying()) << "an inactive source does not play";
}

TEST_F(AudioTest, HeadlessFramesAdvanceTheSound) {
    installAudio(engine);
    // A tenth of a second at the mixer's own rate, which is exactly six frames of 1/60 s.
    audioOutput(engine).clips().put("tenth", level(0.1f, kMixRate / 10));
    AudioSource& s = source("tenth");
    s.play();
    engine.runFrames(5);
    EXPECT_TRUE(s.isPlaying()) << "five frames of 1/60 s fall short of 0.1 s";
    engine.runFrames(1);
    EXPECT_FALSE(s.isPlaying()) << "the sixth ends it";
}

TEST_F(AudioTest, GameSoundsLoadFromAssets) {
    // None of these names was put in the clip store by hand, so play() has to load each one from
    // the asset folder.
    for (const char* name : {"engine_hum", "coin", "success", "fail", "click", "countdown_tick"}) {
        AudioSource& s = source(name);
        s.play();
        EXPECT_TRUE(s.isPlaying()) << name;
    }
    AudioSource& missing = source("no_such_sound");
    missing.play();
    // The second try checks that a failed load is remembered and not reported again.
    missing.play();
    EXPECT_FALSE(missing.isPlaying());
    int reports = 0;
    for (const std::string& line : engine.log().lines()) reports += line.find("no_such_sound") != std::string::npos;
    EXPECT_EQ(reports, 1) << "reported once";
}

// Sets SDL_AUDIODRIVER for one test, restoring it after.
class ScopedDriver {
public:
    explicit ScopedDriver(const char* driver) {
        // Copied into a string before setenv, which may invalidate the pointer that getenv
        // returned. The optional keeps a variable that was unset apart from one that was set but
        // empty.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) before_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    // The environment belongs to the whole process, so a driver left behind would carry over into
    // later tests.
    ~ScopedDriver() {
        if (before_) setenv("SDL_AUDIODRIVER", before_->c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::optional<std::string> before_;
};

TEST(AudioDeviceTest, DummyDeviceOutputGoesSilentWithTheListener) {
    // Declared before the engine, so the driver is chosen when the device opens and is restored
    // only after the engine is gone.
    ScopedDriver dummy("dummy");
    registerAudioTypes();
    Engine::Options options;
    options.headless = false;
    Engine engine(options);
    engine.log().setEcho(false);
    installAudio(engine);
    ASSERT_TRUE(audioOutput(engine).deviceOpen());
    EXPECT_TRUE(engine.log().lines().empty());
    // The device may use up any number of frames between the test's own mixes. A looped constant
    // level reads the same at every position, so the checks do not depend on timing.
    audioOutput(engine).clips().put("hum", level(0.5f, 100));
    auto& listener = engine.scene().createObject("Camera").addComponent<AudioListener>();
    auto& hum = engine.scene().createObject("Hum").addComponent<AudioSource>();
    hum.clip.name = "hum";
    hum.loop = true;
    hum.play();
    // The device's thread pulls at the same time; the mixer keeps the two apart.
    std::vector<float> out(512);
    audioOutput(engine).mixer().mix(out.data(), 256);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    listener.setEnabled(false);
    audioOutput(engine).mixer().mix(out.data(), 256);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }));
    EXPECT_TRUE(hum.isPlaying());
}

TEST(AudioDeviceTest, NoDeviceRunsSilentWithOneLine) {
    ScopedDriver missing("no-such-driver");
    Engine engine;
    engine.log().setEcho(false);
    // Opens the device directly, because a default engine is headless. A driver that does not
    // exist must lead to false and one log line, not to an exception.
    EXPECT_FALSE(audioOutput(engine).openDevice(engine.log()));
    ASSERT_EQ(engine.log().lines().size(), 1u);
    EXPECT_NE(engine.log().lines()[0].find("running silent"), std::string::npos);
}

}  // namespace
