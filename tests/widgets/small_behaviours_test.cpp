/*
 * Checks small scene behaviours such as blinking, sliding panels, delayed clips, toggles and
 * self-removal, in two ways. What depends on time is a table: each row builds its scene in a fresh
 * Stage with its own time scale and returns a Look, a function that describes the scene as a short
 * string, which is compared at checkpoints on the real clock. What depends on calls is tested case
 * by case on the shared widget fixture. Rows with a scale of 0 or 0.5 tell behaviours on real time
 * from those on game time.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "widget_fixture.h"

#include "engine/anim/anim_module.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/widgets/animation_delay.h"
#include "game/widgets/change_image_on_click.h"
#include "game/widgets/change_objects.h"
#include "game/widgets/i_blink.h"
#include "game/widgets/i_button.h"
#include "game/widgets/i_count_animation.h"
#include "game/widgets/i_rect_animation.h"
#include "game/widgets/indicator_on_off_sprite.h"
#include "game/widgets/self_destroy.h"
#include "game/widgets/self_hide.h"
#include "game/widgets/toggle_button.h"
#include "game/widgets/toggle_buttons.h"
#include "game/widgets/toggle_objects.h"

namespace {
using namespace game;
using testing_support::WidgetTest;
using Side = iRectAnimation::SlideFrom;

// Rounding to whole units keeps tween noise out of the text comparison; the object needs a
// RectTransform.
std::string xy(const engine::Object& o) {
    glm::vec2 at = o.getComponent<engine::RectTransform>()->anchoredPosition;
    return std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y));
}

std::string panelState(const iRectAnimation& p) { return xy(p.object()) + (p.endedAnimation ? " ended" : ""); }

// Only exact 0 and exact 1 get a word, so a value caught in between shows up as a number and fails
// the comparison.
std::string alphaState(const engine::Image& image) {
    if (image.color.a == 0) return "hidden";
    return image.color.a == 1 ? "shown" : "alpha " + std::to_string(image.color.a);
}

// A fresh headless engine at a given time scale, so each timed case starts at time 0.
struct Stage {
    explicit Stage(float timeScale) {
        registerWidgetsTypes();
        engine.log().setEcho(false);
        engine::installAnim(engine);
        engine.time().setTimeScale(timeScale);
    }
    // Runs whole frames until `seconds` of real time have passed since the start.
    void until(float seconds) {
        while (engine.time().frameCount < std::lround(seconds * 60)) engine.frame();
    }
    engine::Object& object(const std::string& name) { return engine.scene().createObject(name); }
    engine::Image& image(const std::string& name, float alpha = 1) {
        auto& i = object(name).addComponent<engine::Image>();
        i.color.a = alpha;
        return i;
    }
    // A panel placed at `at` in the scene; creating it moves it off-screen on its side.
    iRectAnimation& panel(const std::string& name, Side side, glm::vec2 at) {
        engine::Object& o = object(name);
        // Activation reads slideFrom and the anchored position to choose the off-screen start and
        // the place to return to, so both are set while the object is inactive.
        o.setActive(false);
        o.addComponent<engine::RectTransform>().anchoredPosition = at;
        auto& p = o.addComponent<iRectAnimation>();
        p.slideFrom = side;
        o.setActive(true);
        return p;
    }
    // Sets time after the component exists on an active object, so it suits behaviours that read
    // the field later than their creation.
    template <class T>
    T& timed(engine::Object& o, float time) {
        auto& t = o.addComponent<T>();
        t.time = time;
        return t;
    }

    // Shares its name with the namespace; a name before :: is looked up among namespaces and
    // types, so engine::Image still means the namespace in here.
    engine::Engine engine;
};

using Look = std::function<std::string()>;   // what a case shows at a checkpoint
// Seconds count from the start of the stage, not from the previous checkpoint, so a row must list
// them in rising order. They become whole frames: 0.48 s is 28.8, so 29 frames, and 0 s runs none
// and shows the scene as built.
struct Checkpoint {
    float seconds;
    std::string seen;
};
// The Look holds references to objects inside the Stage, so it must not outlive that stage, and
// what a builder captures by reference has to live in the stage and not on the builder's own
// stack.
struct TimedCase {
    const char* name;
    float timeScale;
    std::function<Look(Stage&)> build;
    std::vector<Checkpoint> checkpoints;
};

Look blinking(Stage& s, float alpha) {
    engine::Image& image = s.image("Arrow", alpha);
    s.engine.find("Arrow")->addComponent<iBlink>();
    return [&image] { return alphaState(image); };
}

Look slidingIn(Stage& s, Side side, glm::vec2 at) {
    iRectAnimation& p = s.panel("Panel", side, at);
    p.Animate();
    return [&p] { return panelState(p); };
}

Look delayedClip(Stage& s, std::string clip) {
    engine::Object& o = s.object("Flag");
    auto& player = o.addComponent<engine::Animation>();
    engine::AnimationClip wave;
    wave.name = "Wave";
    // The clip moves the object over 2 s, so with a delay of 1 s it is still running at the 1.1 s
    // checkpoint.
    wave.curves.push_back({"", engine::AnimationClip::Property::Position, {{0, {0, 0, 0}}, {2, {0, 1, 0}}}});
    player.clips.push_back(wave);
    auto& delayed = o.addComponent<AnimationDelay>();
    delayed.delay = 1;
    delayed.animationClip = std::move(clip);
    return [&player] { return player.isPlaying("Wave") ? "playing" : "still"; };
}

const std::vector<TimedCase> kTimedCases = {
    {"a blinking image flips every half second", 1, [](Stage& s) { return blinking(s, 1); },
     {{0, "shown"}, {0.25f, "hidden"}, {0.75f, "shown"}, {1.25f, "hidden"}}},
    {"blinking follows game time", 0.5f, [](Stage& s) { return blinking(s, 1); },
     {{0.75f, "hidden"}, {1.25f, "shown"}, {2.25f, "hidden"}}},
    {"a half transparent image counts as shown and blinks", 1, [](Stage& s) { return blinking(s, 0.5f); },
     {{0.25f, "hidden"}, {0.75f, "shown"}, {1.25f, "hidden"}}},
    {"a panel from the top slides back in real time", 0, [](Stage& s) { return slidingIn(s, Side::Top, {0, 120}); },
     {{0, "0,500"}, {0.05f, "0,300"}, {0.25f, "0,120 ended"}}},
    {"a panel from the left", 0, [](Stage& s) { return slidingIn(s, Side::Left, {200, 40}); },
     {{0, "-1000,40"}, {0.15f, "-400,40"}, {0.3f, "200,40 ended"}}},
    {"a panel from the right", 0, [](Stage& s) { return slidingIn(s, Side::Right, {-300, 0}); },
     {{0, "1000,0"}, {0.5f, "-300,0 ended"}}},
    {"a panel from the bottom", 0, [](Stage& s) { return slidingIn(s, Side::Buttom, {10, -100}); },
     {{0, "10,-500"}, {0.5f, "10,-100 ended"}}},
    {"a panel that is not asked to slide stays off-screen", 0,
     [](Stage& s) {
         iRectAnimation& p = s.panel("Panel", Side::Top, {0, 0});
         return [&p] { return panelState(p); };
     },
     {{1, "0,500"}}},
    {"a chained panel waits for the one before to end", 0,
     [](Stage& s) {
         // The first panel needs 1000 / 4000 = 0.25 s, so at 0.2 s it is at 200 and the second has
         // not moved. The second then needs 500 / 4000 = 0.125 s and is done well before 0.6 s.
         iRectAnimation& first = s.panel("First", Side::Right, {0, 0});
         iRectAnimation& second = s.panel("Second", Side::Buttom, {0, 0});
         second.playWhenThisEnds = &first;
         first.Animate();
         second.Animate();
         return [&] { return panelState(first) + " | " + panelState(second); };
     },
     {{0.2f, "200,0 | 0,-500"}, {0.6f, "0,0 ended | 0,0 ended"}}},
    {"a panel waiting for one that never ends never moves", 0,
     [](Stage& s) {
         // The first panel gets no Animate call, so its endedAnimation stays false and the second
         // waits on, long past the 0.125 s its own slide would take.
         iRectAnimation& first = s.panel("First", Side::Left, {0, 0});
         iRectAnimation& second = s.panel("Second", Side::Top, {0, 0});
         second.playWhenThisEnds = &first;
         second.Animate();
         return [&second] { return panelState(second); };
     },
     {{2, "0,500"}}},
    {"a counter in a panel starts when the panel arrives and ends it", 0,
     [](Stage& s) {
         // The panel arrives after 0.25 s, then the counter runs to 300 at 1000 a second and is
         // done at about 0.55 s; its end is what marks the panel as ended.
         iRectAnimation& p = s.panel("Panel", Side::Left, {0, 0});
         engine::Object& score = p.object().addChild("Score");
         auto& label = score.addComponent<engine::Text>();
         label.text = "300";
         score.addComponent<iCountAnimation>().GetNumber();
         p.Animate();
         return [&] { return panelState(p) + " | " + label.text; };
     },
     {{0.2f, "-200,0 | 0"}, {1, "0,0 ended | 300"}}},
    {"an indicator shows the first half of each period", 1,
     [](Stage& s) {
         // The image starts disabled so that the first frame has something to change. Checkpoints
         // at the half and whole seconds sit on the switching frames themselves, 30 frames apart,
         // so a switch that came one frame late would show.
         engine::Image& image = s.image("Indicator");
         image.setEnabled(false);
         image.object().addComponent<IndicatorOnOffSprite>();
         return [&image] { return image.enabled() ? "shown" : "hidden"; };
     },
     {{0, "hidden"},
      {0.02f, "shown"},
      {0.48f, "shown"},
      {0.5f, "hidden"},
      {0.98f, "hidden"},
      {1, "shown"},
      {1.5f, "hidden"},
      {2, "shown"},
      {2.5f, "hidden"}}},
    {"self hide deactivates its object after its time", 1,
     [](Stage& s) {
         // 0.45 s is 27 frames and 0.55 s is 33, three on each side of the 30 frames that 0.5 s
         // stands for.
         engine::Object& o = s.object("Hint");
         s.timed<SelfHide>(o, 0.5f);
         return [&o] { return o.activeSelf() ? "active" : "inactive"; };
     },
     {{0.45f, "active"}, {0.55f, "inactive"}}},
    {"self hide counts game time", 0.5f,
     [](Stage& s) {
         engine::Object& o = s.object("Hint");
         s.timed<SelfHide>(o, 0.5f);
         return [&o] { return o.activeSelf() ? "active" : "inactive"; };
     },
     {{0.9f, "active"}, {1.1f, "inactive"}}},
    {"self destroy removes its object after its time", 1,
     [](Stage& s) {
         // The Look searches by name because the object itself is gone at the second checkpoint
         // and a reference would dangle.
         s.timed<SelfDestroy>(s.object("Smoke"), 0.5f);
         return [&s] { return s.engine.find("Smoke") ? "there" : "gone"; };
     },
     {{0.45f, "there"}, {0.55f, "gone"}}},
    {"a delayed clip plays after its delay", 1, [](Stage& s) { return delayedClip(s, "Wave"); },
     {{0.9f, "still"}, {1.1f, "playing"}}},
    {"a delay without a clip plays nothing", 1, [](Stage& s) { return delayedClip(s, ""); }, {{1.5f, "still"}}},
};

TEST(SmallBehavioursTimingTest, EachBehaviourActsOnItsClock) {
    for (const TimedCase& c : kTimedCases) {
        SCOPED_TRACE(c.name);
        Stage stage(c.timeScale);
        Look look = c.build(stage);
        for (const auto& [seconds, seen] : c.checkpoints) {
            stage.until(seconds);
            EXPECT_EQ(look(), seen) << "at " << seconds << " s";
        }
    }
}

class SmallBehavioursTest : public WidgetTest {
protected:
    engine::Image& image(const std::string& name) { return object(name).addComponent<engine::Image>(); }
    static std::vector<engine::Sprite> sprites(std::initializer_list<const char*> names) {
        std::vector<engine::Sprite> out;
        for (const char* n : names) out.push_back({n});
        return out;
    }
    std::vector<engine::ObjectRef> objects(std::initializer_list<const char*> names) {
        std::vector<engine::ObjectRef> out;
        for (const char* n : names) out.emplace_back(&object(n));
        return out;
    }
    // Joins the names in list order with nothing between them, so short names keep the result
    // readable: A and C active gives "AC".
    static std::string activeOnes(const std::vector<engine::ObjectRef>& list) {
        std::string out;
        for (const auto& o : list)
            if (o->activeSelf()) out += o->name();
        return out;
    }
};

TEST_F(SmallBehavioursTest, StoppingABlinkKeepsTheImageAsItIsUntilStartedAgain) {
    engine::Image& arrow = image("Arrow");
    auto& blink = arrow.object().addComponent<iBlink>();
    seconds(0.25f);
    ASSERT_EQ(alphaState(arrow), "hidden");
    blink.StopBlinking();
    seconds(2);
    EXPECT_EQ(alphaState(arrow), "hidden");
    // Restarting flips at once, before any frame, and the next flip comes 0.5 s later, so 0.75 s
    // on the image is hidden again.
    blink.StartBlinking();
    EXPECT_EQ(alphaState(arrow), "shown") << "the blink flips at once when started";
    seconds(0.75f);
    EXPECT_EQ(alphaState(arrow), "hidden");
}

TEST_F(SmallBehavioursTest, ABlinkWithoutAnImageSaysSoOnceAndWaitsItsTurns) {
    auto& blink = object("Arrow").addComponent<iBlink>();
    seconds(2);
    blink.StartBlinking();
    engine.frame();
    EXPECT_EQ(engine.log().lines().size(), 1u);
}

TEST_F(SmallBehavioursTest, ButtonStatesShowTheirSprite) {
    engine::Image& picture = image("Sound");
    auto& button = picture.object().addComponent<iButton>();
    button.OnImage = {"ui/sound_on"};
    button.OffImage = {"ui/sound_off"};
    button.SetOffState();
    EXPECT_EQ(button.state, "Off");
    EXPECT_EQ(picture.sprite.name, "ui/sound_off");
    button.SetOnState();
    EXPECT_EQ(button.state, "On");
    EXPECT_EQ(picture.sprite.name, "ui/sound_on");
}

TEST_F(SmallBehavioursTest, PressesCycleRoundTheirLists) {
    struct Case {
        std::size_t count;
        std::vector<const char*> shownAfterEachPress;
    };
    // Index 0 counts as already shown, so the first press moves to 1 and the last entry wraps to
    // 0; with one entry the press lands on 0 again.
    const Case kCases[] = {{3, {"1", "2", "0", "1"}}, {2, {"1", "0", "1"}}, {1, {"0", "0"}}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.count);
        std::vector<engine::Sprite> pictures;
        std::vector<engine::ObjectRef> list;
        for (std::size_t i = 0; i < c.count; ++i) {
            // Pictures and objects share the same names, so one expected string checks all three
            // widgets.
            pictures.push_back({std::to_string(i)});
            list.emplace_back(&object(std::to_string(i)));
        }
        engine::Image& toggleImage = image("Toggle");
        auto& toggle = toggleImage.object().addComponent<ToggleButton>();
        toggle.toggleImages = pictures;
        engine::Image& changeImage = image("Change");
        auto& change = changeImage.object().addComponent<ChangeImageOnClick>();
        change.Images = pictures;
        auto& changeObjects = object("Objects").addComponent<ChangeObjects>();
        changeObjects.Objects = list;
        for (const char* shown : c.shownAfterEachPress) {
            toggle.ToggleImage();
            change.ChangeImage();
            changeObjects.ChangeObject();
            EXPECT_EQ(toggleImage.sprite.name, shown);
            EXPECT_EQ(changeImage.sprite.name, shown);
            EXPECT_EQ(activeOnes(list), shown);
        }
    }
}

TEST_F(SmallBehavioursTest, TheDefaultImageStartsTheCycleAgain) {
    engine::Image& picture = image("Change");
    auto& change = picture.object().addComponent<ChangeImageOnClick>();
    change.Images = sprites({"day", "dusk", "night"});
    change.ChangeImage();
    change.ChangeImage();
    change.setDefaultImage();
    EXPECT_EQ(picture.sprite.name, "day");
    EXPECT_EQ(change.selectedImage, 0);
    // Two presses reached index 2, from which a press would wrap to "day"; "dusk" proves that the
    // default also reset the index.
    change.ChangeImage();
    EXPECT_EQ(picture.sprite.name, "dusk");
}

TEST_F(SmallBehavioursTest, EmptyListsChangeNothing) {
    engine::Image& picture = image("Toggle");
    picture.sprite = {"scene"};
    picture.object().addComponent<ToggleButton>().ToggleImage();
    picture.object().addComponent<ChangeImageOnClick>().ChangeImage();
    object("Objects").addComponent<ChangeObjects>().ChangeObject();
    EXPECT_EQ(picture.sprite.name, "scene");
}

TEST_F(SmallBehavioursTest, TogglesSwitchOneObjectAgainstTheRest) {
    auto list = objects({"A", "B", "C"});
    auto& toggles = object("Toggles").addComponent<ToggleObjects>();
    toggles.Objects = list;
    auto& buttons = object("Buttons").addComponent<ToggleButtons>();
    buttons.Buttons = list;
    auto& toggleButton = object("Toggle").addComponent<ToggleButton>();

    toggles.ToggleOn(list[1].get());
    EXPECT_EQ(activeOnes(list), "B");
    // Each call sets every object in the list, whatever the state before: A was off after ToggleOn
    // and comes back, while C alone goes off.
    toggles.ToggleOff(list[2].get());
    EXPECT_EQ(activeOnes(list), "AB");
    buttons.Toggle(list[0].get());
    EXPECT_EQ(activeOnes(list), "BC");
    toggleButton.setArrayFalse(list);
    EXPECT_EQ(activeOnes(list), "");
    toggleButton.setArrayTrue(list);
    EXPECT_EQ(activeOnes(list), "ABC");
    // Null matches no entry, so no object is singled out to be hidden.
    buttons.Toggle(nullptr);
    EXPECT_EQ(activeOnes(list), "ABC") << "pressed without a button: all shown";
}

TEST_F(SmallBehavioursTest, ScenesReachTogglesByName) {
    auto list = objects({"A", "B"});
    auto& toggles = object("Toggles").addComponent<ToggleObjects>();
    setField(toggles, "Objects", engine::Json::array({"@A", "@B"}));
    const engine::Arg pick[] = {engine::ObjectRef(list[0])};
    EXPECT_EQ(engine::callOp(toggles, "ToggleOn", pick), "");
    EXPECT_EQ(activeOnes(list), "A");
}

TEST_F(SmallBehavioursTest, AnIndicatorStopsWhenTurnedOffOrDisabledAndStartsShownAgain) {
    engine::Image& light = image("Indicator");
    auto& indicator = light.object().addComponent<IndicatorOnOffSprite>();
    // 0.75 s falls in the hidden half of the 1 s period, so turning off is tried while hidden and
    // disabling, further down, while shown.
    seconds(0.75f);
    ASSERT_FALSE(light.enabled());
    indicator.IndicatorOff();
    seconds(2);
    EXPECT_FALSE(light.enabled()) << "turned off while hidden";
    indicator.IndicatorOn();
    engine.frame();
    EXPECT_TRUE(light.enabled());
    indicator.setEnabled(false);
    seconds(2);
    EXPECT_TRUE(light.enabled()) << "disabled while shown";
    EXPECT_FALSE(indicator.isInvoking());
}

TEST_F(SmallBehavioursTest, APanelEndsAndDisablesItselfUnlessItSlidesOnEachShowing) {
    struct Case {
        bool actWhenEnabled;
        bool enabledAfter;
    };
    // A panel that slides on each showing has to stay enabled to act on the next one; the other
    // kind is finished and switches itself off.
    for (auto [actWhenEnabled, enabledAfter] : {Case{false, false}, Case{true, true}}) {
        engine::Object& o = object("Panel");
        o.setActive(false);
        o.addComponent<engine::RectTransform>();
        auto& p = o.addComponent<iRectAnimation>();
        p.actWhenEnabled = actWhenEnabled;
        o.setActive(true);
        EXPECT_EQ(p.actNow, actWhenEnabled);
        p.Animate();
        seconds(0.5f);
        EXPECT_TRUE(p.endedAnimation);
        EXPECT_EQ(p.enabled(), enabledAfter) << actWhenEnabled;
        o.destroy();
        engine.frame();
    }
}

TEST_F(SmallBehavioursTest, APanelShownAgainSlidesAgainAndDoesNotWaitForItsFinishedCounter) {
    engine::Object& o = object("Result");
    o.setActive(false);
    o.addComponent<engine::RectTransform>().anchoredPosition = {0, 50};
    auto& p = o.addComponent<iRectAnimation>();
    p.slideFrom = Side::Top;
    p.actWhenEnabled = true;
    engine::Object& score = o.addChild("Score");
    score.addComponent<engine::Text>().text = "40";
    score.addComponent<iCountAnimation>().GetNumber();
    o.setActive(true);
    seconds(1);
    ASSERT_TRUE(p.endedAnimation);
    o.setActive(false);
    // The counter finished and disabled itself in the first showing, so a panel that waited for it
    // again would stay without an end. No Animate call is needed, since actWhenEnabled starts the
    // slide.
    o.setActive(true);
    EXPECT_EQ(xy(o), "0,500");
    EXPECT_FALSE(p.endedAnimation);
    seconds(1);
    EXPECT_EQ(xy(o), "0,50");
    EXPECT_TRUE(p.endedAnimation);
}

TEST_F(SmallBehavioursTest, TheSlidingSoundPlaysOnlyWhileSlidingAndOnlyWhenAskedFor) {
    for (bool playSound : {true, false}) {
        engine::Object& o = object("Panel");
        o.setActive(false);
        o.addComponent<engine::RectTransform>();
        auto& sound = o.addComponent<engine::AudioSource>();
        sound.clip.name = "click";
        // A looping clip does not end by itself, so silence after arrival means that the panel
        // stopped it.
        sound.loop = true;
        auto& p = o.addComponent<iRectAnimation>();
        p.playSound = playSound;
        setField(p, "slidingAudioSource", "@Panel");
        o.setActive(true);
        p.Animate();
        engine.frame();
        EXPECT_EQ(sound.isPlaying(), playSound);
        seconds(0.5f);
        EXPECT_FALSE(sound.isPlaying()) << "stopped on arrival";
        // The old panel has to be out of the scene before the next round, where "@Panel" must find
        // the new one.
        o.destroy();
        engine.frame();
    }
}

TEST_F(SmallBehavioursTest, SlideSidesAndBlinkTypesAreReadByNameOrNumber) {
    engine::Object& o = object("Panel");
    o.addComponent<engine::RectTransform>();
    auto& p = o.addComponent<iRectAnimation>();
    // A name is matched against the enumerator as spelled in code, so scenes have to write
    // "Buttom"; 2 is the number of Top.
    setField(p, "slideFrom", "Buttom");
    EXPECT_EQ(p.slideFrom, Side::Buttom);
    setField(p, "slideFrom", 2);
    EXPECT_EQ(p.slideFrom, Side::Top);
    auto& blink = o.addComponent<iBlink>();
    setField(blink, "blinkType", "WithSound");
    EXPECT_EQ(blink.blinkType, iBlink::BlinkType::WithSound);
}

}  // namespace
