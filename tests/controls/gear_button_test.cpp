// The drive and reverse button: its start-up settles on drive, each press swaps the picture
// and moves the gear bar, which the vehicle package reads.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "game/controls/gear_button.h"

namespace {
using namespace engine;
using game::GearButton;

// Runs a gear button in a small engine scene and watches the picture's name, the bar's value and
// the button's own state move together. The fixture wires the references before any frame has run,
// because the start-up happens during the frames that seconds() steps through. Values announced by
// the bar are collected in a vector, so the tests can check the order of changes and not just
// where the bar ends up.
class GearButtonTest : public ::testing::Test {
protected:
    GearButtonTest() {
        engine.log().setEcho(false);
        Object& barObject = engine.scene().createObject("Gear Bar");
        bar = &barObject.addComponent<Scrollbar>();
        bar->onValueChanged.addListener([this](std::span<const Arg> v) { values.push_back(*ArgAs<float>::from(v[0])); });
        Object& gearObject = engine.scene().createObject("Gear");
        image = &gearObject.addComponent<Image>();
        // A name that is neither drive nor reverse shows whether the start-up has touched the
        // picture yet.
        image->sprite = {"scene picture"};
        button = &gearObject.addComponent<Button>();
        gear = &gearObject.addComponent<GearButton>();
        gear->driveImage = {"drive"};
        gear->reverseImage = {"reverse"};
        gear->gearScrollBar = bar;
    }
    // Adding a half rounds to the nearest frame at 60 a second: 0.25 gives 15 frames and 0.1 gives
    // 6, so the first test looks after frame 15 and again after frame 21.
    void seconds(float s) { engine.runFrames(static_cast<int>(s * 60 + 0.5f)); }

    Engine engine;
    Scrollbar* bar = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    GearButton* gear = nullptr;
    std::vector<float> values;
};

TEST_F(GearButtonTest, SettlesOnDriveAThirdOfASecondAfterItsStart) {
    seconds(0.25f);
    EXPECT_EQ(image->sprite.name, "scene picture") << "nothing yet";
    EXPECT_TRUE(values.empty());
    seconds(0.1f);
    EXPECT_EQ(image->sprite.name, "drive");
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(gear->state);
    EXPECT_EQ(values, (std::vector<float>{1, 0})) << "to reverse and straight back in one frame";
}

TEST_F(GearButtonTest, PressesAlternateReverseAndDrive) {
    seconds(0.5f);
    // Drops the 1 and 0 recorded during the start-up, leaving just what the presses cause.
    values.clear();
    struct Press {
        const char* shown;
        float value;
        bool state;
    };
    for (auto [shown, value, state] : {Press{"reverse", 1, false}, Press{"drive", 0, true}, Press{"reverse", 1, false}}) {
        ASSERT_TRUE(button->press());
        EXPECT_EQ(image->sprite.name, shown);
        EXPECT_EQ(bar->value(), value);
        EXPECT_EQ(gear->state, state);
    }
    EXPECT_EQ(values, (std::vector<float>{1, 0, 1}));
}

TEST_F(GearButtonTest, WithoutItsBarThePictureStillSwapsAndTheGapIsReported) {
    // Cleared before the first frame, so the start-up and the press both run without the bar, yet
    // the log must hold a single report.
    gear->gearScrollBar = nullptr;
    seconds(0.5f);
    button->press();
    EXPECT_EQ(image->sprite.name, "reverse");
    EXPECT_EQ(engine.log().count("GearButton.gearScrollBar is not set on 'Gear'"), 1);
}

}  // namespace
