// Device events into the engine's Input: keys, text, mouse, fingers, window close, tilt.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/input/input_devices.h"
#include "engine/input/input_module.h"
#include "engine/input/tilt_keys.h"

namespace {
using namespace engine;
using Phase = PointerEvent::Phase;

// Puts hand-made events into SDL's own queue and lets frame() carry them into the engine's Input.
// Pushing alone changes nothing in Input, so a test pushes, calls frame() and then asks.
class InputDevicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // The queue belongs to the process, not to the fixture, so events left from earlier would
        // otherwise be counted in this test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        engine.log().setEcho(false);
        installInput(engine);
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    // SDL copies the event, so passing a local is fine. A result of 0 means an event filter
    // dropped it, which also fails here. The ASSERT leaves only this helper, and the calling test
    // runs on.
    void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void keyEvent(SDL_Keycode key, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        push(e);
    }
    void mouseButton(bool down, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    // The event's button state stays zero, so a drag can be recognised only from an earlier button
    // press.
    void mouseMove(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        push(e);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards.
    void fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }
    // Pumps the devices and runs one frame, as the main loop does.
    void frame() {
        // Pumping comes first so that this frame already works with the events just pushed.
        pumpEvents(engine, nullptr);
        engine.frame();
    }

    Engine engine;   // 1280x720, no window: window points are pixels
};

TEST_F(InputDevicesTest, KeysArriveByNameOncePerPress) {
    struct Case {
        SDL_Keycode key;
        const char* name;
    };
    // The last entry is the Android back button, which arrives under the same name as Escape.
    const Case cases[] = {{SDLK_ESCAPE, "escape"}, {SDLK_RETURN, "return"}, {SDLK_LEFT, "left"},
                          {SDLK_a, "a"},           {SDLK_7, "7"},           {SDLK_SPACE, "space"},
                          {SDLK_AC_BACK, "escape"}};
    for (auto [key, name] : cases) {
        keyEvent(key, true);
        keyEvent(key, true, true);   // held: the system's repeats are not new presses
        frame();
        EXPECT_TRUE(engine.input().getKeyDown(name)) << name;
        EXPECT_TRUE(engine.input().getKey(name)) << name;
        // A second frame without new events ends the "down" state, although the key is still held.
        frame();
        EXPECT_FALSE(engine.input().getKeyDown(name)) << name;
        keyEvent(key, false);
        frame();
        EXPECT_TRUE(engine.input().getKeyUp(name)) << name;
        EXPECT_FALSE(engine.input().getKey(name)) << name;
    }
}

// A key already held when the window got the focus, or a scenario's lone "up": the
// release is still a release, under any of its names.
TEST_F(InputDevicesTest, AReleaseCountsWithoutItsPress) {
    keyEvent(SDLK_ESCAPE, false);
    frame();
    EXPECT_TRUE(engine.input().getKeyUp("escape"));
    EXPECT_FALSE(engine.input().getKeyDown("escape"));
    EXPECT_FALSE(engine.input().getKey("escape"));
    for (const char* name : {"LeftArrow", "left arrow", "Left"}) {
        // Queued by name, bypassing SDL: the three spellings must all end up as "left".
        engine.input().queueKey(name, false);
        frame();
        EXPECT_TRUE(engine.input().getKeyUp("left")) << name;
    }
}

TEST_F(InputDevicesTest, TypedTextAndWindowClose) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "é1");
    push(text);
    frame();
    EXPECT_EQ(engine.input().textInput(), "é1");
    EXPECT_FALSE(engine.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    frame();
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(InputDevicesTest, MouseIsPointerZeroWithTheOriginBottomLeft) {
    mouseMove(5, 5);   // no button held: not a drag
    mouseButton(true, 100, 20);
    mouseMove(110, 30);
    mouseButton(true, 0, 0, SDL_TOUCH_MOUSEID);   // made up from a finger: ignored
    mouseButton(false, 120, 40);
    mouseButton(false, 120, 40);   // an up without a down
    frame();
    const auto& events = engine.input().pointerEvents();
    // Six events were pushed and three remain: the move before the press, the press made from a
    // touch and the second release are dropped.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].phase, Phase::Down);
    // The window's y runs down and the pointer's runs up: 720 - 20 = 700, and for the drag 720 -
    // 30 = 690.
    EXPECT_EQ(events[0].position, glm::vec2(100, 700));
    EXPECT_EQ(events[1].phase, Phase::Drag);
    EXPECT_EQ(events[1].position, glm::vec2(110, 690));
    EXPECT_EQ(events[2].phase, Phase::Up);
    for (const auto& e : events) EXPECT_EQ(e.id, 0);
}

TEST_F(InputDevicesTest, FingersGetTheLowestFreeNumber) {
    fingerEvent(SDL_FINGERDOWN, 9001, 0.25f, 0.75f);
    fingerEvent(SDL_FINGERDOWN, 42, 0.5f, 0.5f);
    fingerEvent(SDL_FINGERMOTION, 9001, 0.3f, 0.75f);
    fingerEvent(SDL_FINGERUP, 9001, 0.3f, 0.75f);
    // Finger 9001 held number 1 and 42 holds 2. The lift just before frees 1, so finger 77 gets 1
    // and not 3.
    fingerEvent(SDL_FINGERDOWN, 77, 1, 0);
    fingerEvent(SDL_FINGERMOTION, 12345, 0.1f, 0.1f);   // never went down
    frame();
    struct Expected {
        int id;
        Phase phase;
        glm::vec2 at;
    };
    // Fractions become pixels with y turned over: 0.25 * 1280 = 320 and (1 - 0.75) * 720 = 180.
    // The finger at (1, 0) lands in the top right corner, (1280, 720).
    const Expected expected[] = {{1, Phase::Down, {320, 180}},
                                 {2, Phase::Down, {640, 360}},
                                 {1, Phase::Drag, {384, 180}},
                                 {1, Phase::Up, {384, 180}},
                                 {1, Phase::Down, {1280, 720}}};
    const auto& events = engine.input().pointerEvents();
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].id, expected[i].id) << i;
        EXPECT_EQ(events[i].phase, expected[i].phase) << i;
        EXPECT_NEAR(events[i].position.x, expected[i].at.x, 0.01f) << i;
        EXPECT_NEAR(events[i].position.y, expected[i].at.y, 0.01f) << i;
    }
}

TEST_F(InputDevicesTest, WithoutSensorOrControllerTheTiltKeysTiltAndNoGamepadIsConnected) {
    frame();
    EXPECT_FALSE(engine.input().gamepad().connected);
    EXPECT_NEAR(engine.input().acceleration().y, -1, 1e-5);
    keyEvent(SDLK_e, true);
    float previous = 0;
    for (int i = 0; i < 30; ++i) {   // half a second
        frame();
        float x = engine.input().acceleration().x;
        // Equality is allowed because the tilt stops growing once it reaches its limit.
        EXPECT_GE(x, previous);
        previous = x;
    }
    // Acceleration is a vector of length one that points straight down at rest, so tilting by an
    // angle gives x the sine of that angle.
    EXPECT_NEAR(previous, std::sin(glm::radians(TiltKeys::kMaxTiltDegrees)), 1e-4);
    EXPECT_NEAR(glm::length(engine.input().acceleration()), 1, 1e-4);
    keyEvent(SDLK_e, false);
    keyEvent(SDLK_q, true);
    // Twice the frames of the first tilt, because the swing now goes from one limit through level
    // to the other.
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_NEAR(engine.input().acceleration().x, -std::sin(glm::radians(TiltKeys::kMaxTiltDegrees)), 1e-4);
}

}  // namespace
