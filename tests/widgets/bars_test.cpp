/*
 * Checks the bar widgets, which turn a percentage into an x-scale, a percent text, an image fill,
 * a slider position or a row of lit segments, depending on a mode. Fixtures build the scene
 * objects, hand them to the widget's public fields, set a value and then let simulated seconds
 * pass, since the tweened scales arrive over time while text, fill and slider change at once.
 * Tables of modes reuse one set of objects, so each round first puts scale and text back to a
 * known look. The segment tests also follow state kept between calls, so the order of their rows
 * matters.
 */
#include "widget_fixture.h"

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/widgets/bar.h"
#include "game/widgets/bar_drawing.h"
#include "game/widgets/i_bar.h"
#include "game/widgets/i_detail.h"
#include "game/widgets/point_bar.h"

namespace {
using namespace game;
using testing_support::WidgetTest;

// One object carries both an Image and a Slider, so each mode finds the component it draws with.
// The members create their objects during construction, before SetUp wires them to the bar.
class IBarTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        bar.currentBar = &current;
        bar.maxBar = &max;
        bar.barPercentageText = &text;
        current.addComponent<engine::Image>();
        current.addComponent<engine::Slider>();
    }
    engine::Object& current = object("Current");
    engine::Object& max = object("Max");
    engine::Text& text = label("Percent");
    iBar& bar = object("Bar").addComponent<iBar>();
};

TEST_F(IBarTest, EachModeDrawsItsOwnWay) {
    struct Case {
        iBar::BarType mode;
        float current, max;   // x-scales once the tweens are done
        const char* text;
        float fill, slider;
    };
    // All rows use a current value of 75 and a maximum of 50: 75 / 100 gives the scale 0.75, and
    // the maximum bar shows 50 / 100 = 0.5 in the two Doubble modes alone. A column that a mode
    // does not touch keeps its reset value.
    const Case kCases[] = {
        {iBar::BarType::Single, 0.75f, 1, "scene text", 1, 0},
        {iBar::BarType::Doubble, 0.75f, 0.5f, "scene text", 1, 0},
        {iBar::BarType::SingleWithText, 0.75f, 1, "75 %", 1, 0},
        {iBar::BarType::DoubbleWithText, 0.75f, 0.5f, "75 %", 1, 0},
        {iBar::BarType::Text, 1, 1, "75 %", 1, 0},
        {iBar::BarType::PointBar, 1, 1, "scene text", 1, 0},
        {iBar::BarType::ImageFiller, 1, 1, "scene text", 0.75f, 0},
        {iBar::BarType::Slider, 1, 1, "scene text", 1, 0.75f},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        for (engine::Object* o : {&current, &max}) o->transform().setLocalScale(glm::vec3(1));
        text.text = "scene text";
        current.getComponent<engine::Image>()->fillAmount = 1;
        current.getComponent<engine::Slider>()->setValue(0);
        bar.Bars = c.mode;
        bar.maxValue = 50;
        bar.CurrentValue(75);
        EXPECT_EQ(current.getComponent<engine::Image>()->fillAmount, c.fill) << "fill is at once";
        EXPECT_EQ(current.getComponent<engine::Slider>()->value(), c.slider) << "slider is at once";
        seconds(2);
        EXPECT_FLOAT_EQ(scaleX(current), c.current);
        EXPECT_FLOAT_EQ(scaleX(max), c.max);
        EXPECT_EQ(text.text, c.text);
        EXPECT_FLOAT_EQ(bar.CurrentValue(), 75);
    }
}

// The maximum bar runs for 1 s and the current bar for 2 s, so at 1 s the first is done and the
// second is half way: 1 - 0.5 / 2 = 0.75.
TEST_F(IBarTest, TwoBarModesTakeTwiceAsLongForTheCurrentBar) {
    bar.Bars = iBar::BarType::Doubble;
    bar.maxValue = 50;
    bar.CurrentValue(50);
    seconds(1);
    EXPECT_FLOAT_EQ(scaleX(max), 0.5f);
    EXPECT_NEAR(scaleX(current), 0.75f, 1e-3f) << "halfway from 1 to 0.5";
    seconds(1);
    EXPECT_FLOAT_EQ(scaleX(current), 0.5f);
}

TEST_F(IBarTest, ValuesAboveAHundredAreIgnoredNegativeOnesAreNot) {
    bar.Bars = iBar::BarType::SingleWithText;
    bar.CurrentValue(100);
    seconds(1);
    EXPECT_FLOAT_EQ(scaleX(current), 1);
    EXPECT_EQ(text.text, "100 %");
    // A refused value leaves the stored number, the scale and the text as they were; 100 itself is
    // still accepted.
    bar.CurrentValue(100.5f);
    seconds(1);
    EXPECT_FLOAT_EQ(bar.CurrentValue(), 100);
    EXPECT_EQ(text.text, "100 %");
    bar.MaxValue(101);
    EXPECT_FLOAT_EQ(bar.MaxValue(), 0);
    // There is no lower limit: -20 / 100 gives the scale -0.2, which mirrors the bar.
    bar.CurrentValue(-20);
    seconds(1);
    EXPECT_FLOAT_EQ(bar.CurrentValue(), -20);
    EXPECT_FLOAT_EQ(scaleX(current), -0.2f);
    EXPECT_EQ(text.text, "-20 %");
}

// The tween aims at a full scale of (value / 100, 1, 1), not at x alone, so 2 and 3 end as 1.
TEST_F(IBarTest, TheScaleTweenBringsYAndZBackToOne) {
    current.transform().setLocalScale({0, 2, 3});
    bar.CurrentValue(60);
    seconds(1);
    EXPECT_EQ(current.transform().localScale(), glm::vec3(0.6f, 1, 1));
}

// Unlike the tween, this path writes x alone and needs no frame to pass.
TEST_F(IBarTest, SetValueScalesAtOnceKeepingYAndZ) {
    current.transform().setLocalScale({1, 2, 3});
    bar.setValue(40);
    EXPECT_EQ(current.transform().localScale(), glm::vec3(0.4f, 2, 3));
    EXPECT_FLOAT_EQ(bar.CurrentValue(), 0) << "setValue stores nothing";
}

TEST_F(IBarTest, ScenesAndScenariosWriteTheValueByName) {
    bar.Bars = iBar::BarType::Text;
    engine::Arg v = 62.5f;
    ASSERT_EQ(engine::callOp(bar, "CurrentValue", std::span<const engine::Arg>(&v, 1)), "");
    EXPECT_EQ(text.text, "62.5 %");
    // Written as fields, the properties keep their rule and redraw.
    setField(bar, "CurrentValue", 40);
    EXPECT_EQ(text.text, "40 %");
    // 100.5 is dropped by the field write just as by the setter, so the reading stays 40, while 80
    // is taken.
    setField(bar, "CurrentValue", 100.5);
    setField(bar, "MaxValue", 80);
    EXPECT_EQ(engine::readField(bar, "CurrentValue"), 40);
    EXPECT_EQ(engine::readField(bar, "MaxValue"), 80);
}

TEST_F(IBarTest, AnUnsetBarIsReportedOnceAndSkipped) {
    bar.currentBar = nullptr;
    bar.CurrentValue(10);
    bar.CurrentValue(20);
    bar.setValue(30);
    ASSERT_EQ(engine.log().lines().size(), 1u);
    EXPECT_NE(engine.log().lines()[0].find("iBar.currentBar"), std::string::npos);
}

TEST(PercentTextTest, SevenSignificantDigitsThenPercent) {
    struct Case {
        float value;
        const char* shown;
    };
    // Trailing zeros are dropped, and digits past the seventh are rounded away: 33.333333 shows as
    // 33.33333 and 1234567.8 as 1234568.
    constexpr Case kCases[] = {{75, "75 %"},          {62.5f, "62.5 %"}, {0, "0 %"},          {-20, "-20 %"},
                               {33.333333f, "33.33333 %"}, {100, "100 %"}, {1234567.8f, "1234568 %"}};
    for (auto [value, shown] : kCases) EXPECT_EQ(percentText(value), shown) << value;
}

TEST_F(WidgetTest, PointModesOnlyWriteTheDebugLine) {
    iBar& ibar = object("IBar").addComponent<iBar>();
    Bar& oldBar = object("Bar").addComponent<Bar>();
    struct Case {
        float value;
        const char* line;
    };
    // The value is rounded to a whole number and then divided by ten without remainder: 9.5 -> 10
    // -> 1, 8.5 -> 8 -> 0, and -15 -> -1 because the division cuts toward zero.
    constexpr Case kCases[] = {{25, "Points = 2"}, {9.5f, "Points = 1"}, {8.5f, "Points = 0"}, {-15, "Points = -1"}};
    for (auto [value, line] : kCases) {
        engine.log().clear();
        ibar.setPointBar(value);
        oldBar.setPointBar(value);
        EXPECT_EQ(engine.log().count(line), 2u) << value;
    }
}

class BarTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        bar.Bar1 = &one;
        bar.Bar2 = &two;
        bar.BarValue = &text;
    }
    engine::Object& one = object("One");
    engine::Object& two = object("Two");
    engine::Text& text = label("Value");
    Bar& bar = object("Bar").addComponent<Bar>();
};

TEST_F(BarTest, EachModeDrawsItsOwnWay) {
    // Bar takes 1.5 s; checked halfway through the second bar's longest run and at the end.
    struct Case {
        Bar::BarType mode;
        float oneAt15, twoAt15, twoAtEnd;
        const char* text;
    };
    // Both bars go to 40 / 100 here; the second does not show a maximum as in iBar. In Doubble the
    // second bar needs 3 s, so at 1.5 s it stands at 1 - 0.6 / 2 = 0.7, whereas with text it needs
    // no more than 1.5 s. The value 9 names no mode and must draw nothing.
    const Case kCases[] = {
        {Bar::BarType::Single, 0.4f, 1, 1, "scene text"},
        {Bar::BarType::Doubble, 0.4f, 0.7f, 0.4f, "scene text"},
        {Bar::BarType::SingleWithText, 0.4f, 1, 1, "40 %"},
        {Bar::BarType::DoubbleWithText, 0.4f, 0.4f, 0.4f, "40 %"},
        {Bar::BarType::Text, 1, 1, 1, "40 %"},
        {Bar::BarType::PointBar, 1, 1, 1, "scene text"},
        {static_cast<Bar::BarType>(9), 1, 1, 1, "scene text"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        one.transform().setLocalScale(glm::vec3(1));
        two.transform().setLocalScale(glm::vec3(1));
        text.text = "scene text";
        bar.barType = c.mode;
        bar.SetBarValue(40);
        seconds(1.5f);
        EXPECT_NEAR(scaleX(one), c.oneAt15, 1e-3f);
        EXPECT_NEAR(scaleX(two), c.twoAt15, 1e-3f);
        seconds(1.5f);
        EXPECT_FLOAT_EQ(scaleX(two), c.twoAtEnd);
        EXPECT_EQ(text.text, c.text);
    }
}

TEST_F(BarTest, SetValueScalesTheFirstBarAtOnce) {
    one.transform().setLocalScale({1, 0.5f, 1});
    bar.setValue(25);
    EXPECT_EQ(one.transform().localScale(), glm::vec3(0.25f, 0.5f, 1));
    EXPECT_FLOAT_EQ(scaleX(two), 1);
}

class PointBarTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The segments exist before the bar is added, and one frame is run so that the bar can
        // collect them and turn them off.
        for (int i = 0; i < 5; ++i) root.addChild("Segment " + std::to_string(i));
        bar = &root.addComponent<PointBar>();
        engine.frame();
    }
    int lit() const {
        int n = 0;
        for (const auto& c : root.children()) n += c->activeSelf();
        return n;
    }
    // True when exactly the first n segments are on; a gap made up for by a lit one further along
    // fails, which the plain count in lit would miss.
    bool litFirst(int n) const {
        for (int i = 0; i < 5; ++i)
            if (root.children()[i]->activeSelf() != (i < n)) return false;
        return true;
    }
    engine::Object& root = object("Points");
    PointBar* bar = nullptr;
};

TEST_F(PointBarTest, StartsWithEverySegmentOff) {
    EXPECT_EQ(bar->BarPoints.size(), 5u);
    EXPECT_EQ(lit(), 0);
}

TEST_F(PointBarTest, SetBarValueLightsOnlyBelowTheSegmentCount) {
    struct Case {
        int value;
        int lit, empty;
    };
    // The display follows values from 1 to 4, up to one less than the segment count; 5, 0, -2 and
    // 9 are stored but keep the last display. So the rows depend on their order: after 4 the next
    // three still show 4 lit and 1 empty, and 9 still shows the 2 and 3 of the row before.
    constexpr Case kCases[] = {{3, 3, 2}, {1, 1, 4}, {4, 4, 1}, {5, 4, 1}, {0, 4, 1}, {-2, 4, 1}, {2, 2, 3}, {9, 2, 3}};
    for (auto [value, lit, empty] : kCases) {
        bar->setBarValue(value);
        EXPECT_EQ(bar->Value, value);
        EXPECT_TRUE(litFirst(lit)) << value;
        EXPECT_EQ(bar->EmptyValue, empty) << value;
    }
}

TEST_F(PointBarTest, AddAndSubtractGoThroughTheSameRule) {
    bar->addBars(2);
    EXPECT_TRUE(litFirst(2));
    bar->addBars(1);
    EXPECT_TRUE(litFirst(3));
    EXPECT_EQ(bar->EmptyValue, 2);
    bar->subtractBars(2);   // not smaller than the unlit count: refused
    EXPECT_EQ(bar->Value, 3);
    bar->subtractBars(1);
    EXPECT_EQ(bar->Value, 2);
    EXPECT_TRUE(litFirst(2));
    bar->addBars(3);   // 5: stored, display kept
    EXPECT_EQ(bar->Value, 5);
    EXPECT_TRUE(litFirst(2));
    bar->subtractBars(2);   // EmptyValue is still 3, so 2 is allowed whatever Value is
    EXPECT_EQ(bar->Value, 3);
    EXPECT_TRUE(litFirst(3));
}

// With no segments no value falls between 0 and the count, so nothing is drawn and Value alone
// moves: 1 + 3 = 4, then 4 - (-1) = 5.
TEST_F(WidgetTest, PointBarWithoutSegmentsStoresValuesSafely) {
    auto& bar = object("Empty").addComponent<PointBar>();
    engine.frame();
    bar.setBarValue(1);
    bar.addBars(3);
    bar.subtractBars(-1);   // -1 is below the 0 unlit segments
    EXPECT_EQ(bar.Value, 5);
}

class IDetailTest : public WidgetTest {
protected:
    engine::Object& barOne = object("One");
    engine::Object& barTwo = object("Two");
    engine::Text& text = label("Text");
    // The row stays inactive until its mode, bars and ten children are in place, because the
    // segments are collected as it becomes active; waking it earlier would leave points empty.
    iDetail& row(iDetail::DetailType type) {
        engine::Object& o = object("Row");
        o.setActive(false);
        auto& d = o.addComponent<iDetail>();
        d.detailType = type;
        d.barOne = &barOne;
        d.barTwo = &barTwo;
        d.textMesh = &text;
        for (int i = 0; i < 10; ++i) o.addChild("Point " + std::to_string(i));
        o.setActive(true);
        return d;
    }
    int lit(const iDetail& d) const {
        int n = 0;
        for (const auto& p : d.points) n += p->activeSelf();
        return n;
    }
};

TEST_F(IDetailTest, SingleBarWithTextTweensTheBarAndShowsThePercent) {
    iDetail& d = row(iDetail::DetailType::SingleBarWithText);
    d.SetValue(75);
    EXPECT_EQ(text.text, "75 %");
    seconds(1.5f);
    EXPECT_FLOAT_EQ(scaleX(barOne), 0.75f);
    EXPECT_FLOAT_EQ(scaleX(barTwo), 1);
}

TEST_F(IDetailTest, EachModeDrawsItsOwnWay) {
    struct Case {
        iDetail::DetailType mode;
        float one, twoAt15, two;
        const char* text;
        int lit;   // segments are collected only in the PointBar mode
    };
    // The first bar takes 1.5 s and the second 3 s, so at 1.5 s the second is half way from 1 to
    // 0.6. SetValue writes the percent in DoubbleBarWithText but leaves the text alone in OnlyText
    // and PointBarWithText.
    const Case kCases[] = {
        {iDetail::DetailType::SingleBar, 0.6f, 1, 1, "scene text", 0},
        {iDetail::DetailType::DoubbleBar, 0.6f, 0.8f, 0.6f, "scene text", 0},
        {iDetail::DetailType::DoubbleBarWithText, 0.6f, 0.8f, 0.6f, "60 %", 0},
        {iDetail::DetailType::OnlyText, 1, 1, 1, "scene text", 0},
        {iDetail::DetailType::PointBar, 1, 1, 1, "scene text", 6},
        {iDetail::DetailType::PointBarWithText, 1, 1, 1, "scene text", 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        barOne.transform().setLocalScale(glm::vec3(1));
        barTwo.transform().setLocalScale(glm::vec3(1));
        text.text = "scene text";
        iDetail& d = row(c.mode);
        d.SetValue(60);
        seconds(1.5f);
        EXPECT_FLOAT_EQ(scaleX(barOne), c.one);
        EXPECT_NEAR(scaleX(barTwo), c.twoAt15, 1e-3f);
        seconds(1.5f);
        EXPECT_FLOAT_EQ(scaleX(barTwo), c.two);
        EXPECT_EQ(text.text, c.text);
        EXPECT_EQ(lit(d), c.lit);
        d.object().destroy();
        engine.frame();
    }
}

TEST_F(IDetailTest, PointsLightOneSegmentPerTenAfterRoundingHalvesToEven) {
    iDetail& d = row(iDetail::DetailType::PointBar);
    ASSERT_EQ(d.points.size(), 10u);
    EXPECT_EQ(lit(d), 10) << "collected when created, left as they were";
    struct Case {
        float value;
        int lit;
    };
    // One segment lights per full ten of the rounded value, held between 0 and 10: 25 -> 2, 9.5 ->
    // 10 -> 1, 250 -> 25 -> 10, -30 -> 0.
    constexpr Case kCases[] = {{25, 2}, {9.5f, 1}, {8.5f, 0}, {0, 0}, {19.4f, 1}, {100, 10}, {-30, 0}, {250, 10}};
    for (auto [value, expected] : kCases) {
        d.setPointBar(value);
        EXPECT_EQ(lit(d), expected) << value;
    }
}

TEST_F(IDetailTest, SetvalueShowsTheTextUnchanged) {
    iDetail& d = row(iDetail::DetailType::OnlyText);
    d.Setvalue("Fast  ");
    EXPECT_EQ(text.text, "Fast  ");
    engine::Arg t = std::string("Slow");
    engine::Arg f = 20.0f;
    EXPECT_EQ(engine::callOp(d, "Setvalue", std::span<const engine::Arg>(&t, 1)), "");
    // The two op names differ in one letter's case: Setvalue takes text, SetValue takes a number,
    // and in this mode the number leaves "Slow" standing.
    EXPECT_EQ(engine::callOp(d, "SetValue", std::span<const engine::Arg>(&f, 1)), "");
    EXPECT_EQ(text.text, "Slow");
}

}  // namespace
