/*
 * Checks the number and typing effects that work on a Text label: a counter on a result panel, two
 * gliding numbers and a typewriter, along with the parsing and printing of shown numbers. Tests
 * start an effect by a call, let frames pass and read the label back. The counter runs in real
 * time while TextCountEffect follows the game's time scale, and the two gliding effects remove
 * their own component when done. Once that can have happened, the label has to be found through
 * the scene and not through the effect.
 */
#include "widget_fixture.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/rect_transform.h"
#include "game/widgets/i_count_animation.h"
#include "game/widgets/i_rect_animation.h"
#include "game/widgets/number_text.h"
#include "game/widgets/sliding_number.h"
#include "game/widgets/text_count_effect.h"
#include "game/widgets/text_type_effect.h"

namespace {
using namespace game;
using testing_support::WidgetTest;

class CountAnimationTest : public WidgetTest {
protected:
    // A counter label under a sliding panel, as a result panel holds it.
    iCountAnimation& counter(const std::string& shown) {
        engine::Object& o = panel.addChild("Count");
        // The label gets its text while the object is inactive, because the counter takes
        // originalText from it on waking.
        o.setActive(false);
        o.addComponent<engine::Text>().text = shown;
        auto& c = o.addComponent<iCountAnimation>();
        o.setActive(true);
        return c;
    }
    std::string shown(iCountAnimation& c) { return c.object().getComponent<engine::Text>()->text; }

    engine::Object& panel = object("Panel");
    engine::RectTransform& panelRect = panel.addComponent<engine::RectTransform>();
    iRectAnimation& slide = panel.addComponent<iRectAnimation>();   // never asked to slide
};

TEST_F(CountAnimationTest, CountsUpToTheSceneNumberInRealTimeThenTellsThePanel) {
    iCountAnimation& c = counter("1,250");
    EXPECT_EQ(c.originalText, "1,250");
    c.GetNumber();
    EXPECT_FLOAT_EQ(c.originalValue, 1250);
    EXPECT_EQ(shown(c), "0");
    engine.time().setTimeScale(0);   // a paused game still counts
    engine.runFrames(10);
    EXPECT_EQ(shown(c), "0") << "nothing before Count";
    c.Count();
    // The count runs at 1000 a second, not over a fixed time: 500 after 0.5 s, and 1250 done after
    // 1.25 s, printed without its comma.
    seconds(0.5f);
    EXPECT_EQ(shown(c), "500");
    EXPECT_FALSE(slide.endedAnimation);
    seconds(0.75f);
    EXPECT_EQ(shown(c), "1250");
    EXPECT_TRUE(c.endedAnimation);
    EXPECT_TRUE(slide.endedAnimation);
    EXPECT_FALSE(c.enabled());
}

TEST_F(CountAnimationTest, ATinyNumberEndsOnItsFirstFrame) {
    iCountAnimation& c = counter("0.04");
    c.GetNumber();
    c.Count();
    // A frame of 1/60 s covers more than 16 counts, far above 0.04, and the end value prints
    // rounded as "0".
    engine.frame();
    EXPECT_EQ(shown(c), "0");
    EXPECT_TRUE(c.endedAnimation);
    EXPECT_TRUE(slide.endedAnimation);
}

TEST_F(CountAnimationTest, TheTickingPlaysWhileCountingIgnoringTheListener) {
    iCountAnimation& c = counter("500");
    auto& sound = c.object().addComponent<engine::AudioSource>();
    sound.clip.name = "countdown_tick";
    sound.loop = true;
    setField(c, "countingAudioSource", "@Panel/Count");
    c.GetNumber();
    c.Count();
    EXPECT_TRUE(sound.ignoreListenerPause);
    EXPECT_TRUE(sound.ignoreListenerVolume);
    engine.frame();
    EXPECT_TRUE(sound.isPlaying());
    // 500 at 1000 a second is used up here, and the looping clip would play on if the counter did
    // not stop it.
    seconds(0.5f);
    EXPECT_TRUE(c.endedAnimation);
    EXPECT_FALSE(sound.isPlaying()) << "stopped when the count ends";
}

TEST_F(CountAnimationTest, WithoutASoundItStillCounts) {
    iCountAnimation& c = counter("30");
    c.GetNumber();
    c.Count();
    seconds(0.1f);
    EXPECT_EQ(shown(c), "30");
    EXPECT_EQ(engine.log().lines().size(), 1u) << "one line for the missing sound";
}

TEST_F(CountAnimationTest, TextThatIsNoNumberCountsToZeroAndSaysSo) {
    iCountAnimation& c = counter("Great!");
    c.GetNumber();
    EXPECT_FLOAT_EQ(c.originalValue, 0);
    EXPECT_EQ(shown(c), "0");
    EXPECT_EQ(engine.log().lines().size(), 1u);
}

TEST(NumberTextTest, ReadsShownNumbers) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // The whole text must be one number: outer spaces and commas between digits are allowed, a
    // leading comma, an inner space or trailing letters are not. 1e999 has a valid form but fits
    // no float, so it gives no value.
    const Case kCases[] = {
        {"1,250", 1250.0f}, {"  42 ", 42.0f}, {"-7.5", -7.5f},   {"+3", 3.0f},          {"1,234,567", 1234567.0f},
        {"0.04", 0.04f},    {".5", 0.5f},     {"1e3", 1000.0f},  {"", std::nullopt},    {"abc", std::nullopt},
        {"12abc", std::nullopt}, {",5", std::nullopt}, {"-", std::nullopt}, {"1 2", std::nullopt},
        {"1e", std::nullopt}, {"1e999", std::nullopt},
    };
    for (const Case& c : kCases) EXPECT_EQ(parseShownNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberTextTest, ShowsWholeNumbersRoundedHalfAwayFromZero) {
    struct Case {
        float value;
        const char* shown;
    };
    // Halves go outward on both sides, -0.4 prints without a minus sign, and 123456789 shows as
    // 123456792 because floats of that size are 8 apart.
    constexpr Case kCases[] = {{0, "0"},   {49.5f, "50"},   {50.4f, "50"}, {2.5f, "3"},
                               {-2.5f, "-3"}, {-0.4f, "0"}, {1250, "1250"}, {123456789.0f, "123456792"}};
    for (auto [value, shown] : kCases) EXPECT_EQ(wholeNumberText(value), shown) << value;
}

class GlideTest : public WidgetTest {
protected:
    template <class T>
    T& effect(const std::string& shown = "0") {
        engine::Object& o = object("Figure");
        o.addComponent<engine::Text>().text = shown;
        return o.addComponent<T>();
    }
    // Looks the label up by name, since a reference to the effect dangles once the effect has
    // removed itself.
    template <class T>
    bool gone() {
        return engine.find("Figure")->getComponent<T>() == nullptr;
    }
    std::string shown() { return engine.find("Figure")->getComponent<engine::Text>()->text; }
};

TEST_F(GlideTest, SlidingNumberGlidesInTwoThirdsOfASecondThenIsGone) {
    auto& s = effect<SlidingNumber>();
    s.SetNumber(100);
    seconds(1 / 3.0f);
    EXPECT_EQ(shown(), "50");
    seconds(1 / 3.0f);
    EXPECT_EQ(shown(), "100");
    engine.frame();
    ASSERT_TRUE(gone<SlidingNumber>());
    engine.runFrames(30);
    EXPECT_EQ(shown(), "100");
}

TEST_F(GlideTest, SlidingNumberAddsOnFromWhereItIs) {
    auto& s = effect<SlidingNumber>();
    s.SetNumber(60);
    seconds(1 / 3.0f);   // at 30
    // The amount is added to the target, not to the number on show: 60 - 60 = 0, and half of the
    // new glide from 30 to 0 gives 15.
    s.AddToNumber(-60);  // now 30 -> 0, over the same 2/3 s
    seconds(1 / 3.0f);
    EXPECT_EQ(shown(), "15");
    seconds(1 / 3.0f);
    EXPECT_EQ(shown(), "0");
}

TEST_F(GlideTest, AnEffectWithoutATargetRemovesItselfOnItsFirstFrame) {
    effect<SlidingNumber>("7");
    engine.frame();
    EXPECT_TRUE(gone<SlidingNumber>());
    EXPECT_EQ(shown(), "7") << "the label keeps its text";
}

TEST_F(GlideTest, TextCountEffectReachesItsTargetInFourTenths) {
    auto& t = effect<TextCountEffect>();
    t.ShowNumberCount(30);
    seconds(0.2f);
    EXPECT_EQ(shown(), "15");
    seconds(0.2f);
    EXPECT_EQ(shown(), "30");
    engine.frame();
    EXPECT_TRUE(gone<TextCountEffect>());
}

TEST_F(GlideTest, TextCountEffectToZeroOnAFreshEffectIsGoneNextFrame) {
    auto& t = effect<TextCountEffect>("scene");
    // A fresh effect starts at 0, so a target of 0 is already reached and the label is not
    // written.
    t.ShowNumberCount(0);
    engine.frame();
    EXPECT_TRUE(gone<TextCountEffect>());
    EXPECT_EQ(shown(), "scene");
}

TEST_F(GlideTest, TextCountEffectAddsToTheShownNumberInScaledTime) {
    auto& t = effect<TextCountEffect>("1,200");
    t.ShowAddNumberCount(-200);
    // A time scale of 0 holds this effect at its start, already rewritten from "1,200" to "1200";
    // once time runs, 0.2 of 0.4 s brings it half way to 1200 - 200 = 1000, at 1100.
    engine.time().setTimeScale(0);
    engine.runFrames(60);
    EXPECT_EQ(shown(), "1200") << "held while paused";
    engine.time().setTimeScale(1);
    seconds(0.2f);
    EXPECT_EQ(shown(), "1100");
    seconds(0.2f);
    EXPECT_EQ(shown(), "1000");
}

TEST_F(GlideTest, TextCountEffectOnTextThatIsNoNumberCountsFromZero) {
    auto& t = effect<TextCountEffect>("Bonus");
    t.ShowAddNumberCount(10);
    seconds(0.4f);
    EXPECT_EQ(shown(), "10");
    EXPECT_EQ(engine.log().lines().size(), 1u);
}

class TypeEffectTest : public WidgetTest {
protected:
    // Must stay above typer: members are built in declaration order, and typer looks up the
    // "Title" object made here.
    engine::Text& label = [this]() -> engine::Text& {
        auto& t = object("Title").addComponent<engine::Text>();
        t.text = "scene";
        return t;
    }();
    TextTypeEffect& typer = engine.find("Title")->addComponent<TextTypeEffect>();
};

TEST_F(TypeEffectTest, TypesOneCharacterAtATimeAtMostEveryOtherFrame) {
    typer.ShowText("Level 7");
    std::vector<std::size_t> lengths{label.text.size()};
    for (int i = 0; i < 20; ++i) {
        engine.frame();
        lengths.push_back(label.text.size());
    }
    EXPECT_EQ(label.text, "Level 7");
    for (std::size_t i = 1; i < lengths.size(); ++i) {
        // The lengths are unsigned, so a text that got shorter would wrap to a huge difference and
        // fail too.
        EXPECT_LE(lengths[i] - lengths[i - 1], 1u) << "frame " << i;
        if (i >= 2) {
            EXPECT_LE(lengths[i] - lengths[i - 2], 1u) << "two characters in two frames at " << i;
        }
    }
    EXPECT_EQ(engine.scheduler().runningRoutines(), 0u);
}

TEST_F(TypeEffectTest, ASecondMessageRestartsFromAnEmptyLabel) {
    typer.ShowText("Park by the fountain");
    engine.runFrames(6);
    typer.ShowText("Go");
    EXPECT_EQ(label.text, "G");
    engine.runFrames(10);
    EXPECT_EQ(label.text, "Go");
}

TEST_F(TypeEffectTest, AnEmptyMessageTypesNothing) {
    typer.ShowText("");
    EXPECT_EQ(label.text, "");
    engine.runFrames(3);
    EXPECT_EQ(label.text, "");
}

TEST_F(TypeEffectTest, ACharacterOfSeveralBytesIsTypedWhole) {
    // The accented letter is two bytes in UTF-8; typing byte by byte would put a half character
    // into the list of looks.
    typer.ShowText("Caf\xC3\xA9!");
    std::vector<std::string> seen{label.text};
    for (int i = 0; i < 12; ++i) {
        engine.frame();
        if (seen.back() != label.text) seen.push_back(label.text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"C", "Ca", "Caf", "Caf\xC3\xA9", "Caf\xC3\xA9!"}));
}

TEST_F(TypeEffectTest, HidingTheLabelStopsTheTyping) {
    typer.ShowText("Hidden");
    label.object().setActive(false);
    // Showing the label again does not resume the typing; the first letter, written at once by
    // ShowText, is what remains.
    label.object().setActive(true);
    engine.runFrames(20);
    EXPECT_EQ(label.text, "H");
}

}  // namespace
