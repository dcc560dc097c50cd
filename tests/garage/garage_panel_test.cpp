/*
 * Drives the garage screen of the fixture scene through its buttons, keys and dialogues, and
 * checks browsing, buying, unlocking, upgrading, the gold store and painting. openWith() puts cash
 * and gold in the preferences and then opens the scene, because the economy reads them as it
 * starts. Results are compared in up to four places: the components, the objects on screen, the
 * preferences and the decoded vehicles file. The helpers look objects up anew on each call, so
 * they follow the scene when a test reopens it, but they need an open scene.
 */
#include "garage_fixture.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/garage/game_economy.h"
#include "game/garage/save_load_vehicles_data.h"
#include "game/garage/vehicle_data.h"
#include "game/garage/vehicle_selection.h"
#include "game/garage/vehicle_unlock.h"
#include "game/garage/vehicle_upgrade.h"
#include "game/garage/vehicles_file.h"

namespace {
using namespace game;
using testing_support::GarageTest;
using testing_support::readAll;
using testing_support::writeAll;

// Stands in for a mesh renderer: a component whose material has a colour.
struct FakeMaterial {
    glm::vec4 color{1};
    // Lets the colour be reached by name through the reflected fields, without the game knowing
    // this test type.
    static void reflect(engine::Reflect<FakeMaterial>& r) { r.field("color", &FakeMaterial::color); }
};
class FakeRenderer : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "FakeRenderer";
    FakeMaterial material;
    static void reflect(engine::Reflect<FakeRenderer>& r) { r.field("material", &FakeRenderer::material); }
};

class GaragePanelTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        engine::registry().add<FakeRenderer>();
    }
    // Sets both currencies every time, so amounts left by an earlier case or launch do not leak
    // in. The renderers are added in the edit step, before the scene opens, so they are there when
    // its components start.
    void openWith(int cash, int gold = 0) {
        engine().prefs().setInt("Cash", cash);
        engine().prefs().setInt("Gold", gold);
        openGarage([](engine::Scene& s) {
            for (int n = 1; n <= 3; ++n) s.find("Garage/Car " + std::to_string(n) + "/Body")->addComponent<FakeRenderer>();
        });
    }
    VehicleSelection& selection() { return *engine().find("Vehicle Panel")->getComponent<VehicleSelection>(); }
    GameEconomy& economy() { return *engine().find("Vehicle Panel")->getComponent<GameEconomy>(); }
    // Counts from 1 like the object names, while selectedVehicle counts from 0: index 2 is car(3).
    VehicleData& car(int n) { return *engine().find("Garage/Car " + std::to_string(n))->getComponent<VehicleData>(); }
    std::string text(const std::string& path) { return engine().find(path)->getComponent<engine::Text>()->text; }
    std::vector<VehicleInfo> onDisk() {
        std::vector<StoredVehicle> stored;
        std::string problem;
        EXPECT_TRUE(decodeVehiclesFile(readAll(file()), stored, problem)) << problem;
        std::vector<VehicleInfo> out;
        for (auto& s : stored) out.push_back(s.info);
        return out;
    }
    // Reads the colour on the body's renderer, which is separate from the vehicle's own
    // bodyMaterial; the paint tests compare both.
    glm::vec4 paintOf(int n) {
        return engine().find("Garage/Car " + std::to_string(n) + "/Body")->getComponent<FakeRenderer>()->material.color;
    }
    // The dialogues of the fixture that are open.
    std::vector<std::string> openDialogues() {
        std::vector<std::string> open;
        // Looks at each dialogue's own active flag, in scene order, so a test can compare the
        // whole list and catch a second dialogue opened by mistake.
        for (const auto& d : engine().find("Dialogs")->children())
            if (d->activeSelf()) open.push_back(d->name());
        return open;
    }
    // Steps to the right and does nothing for an index already reached. The index must not pass
    // the last vehicle, 2 in the fixture: the arrow stops there and the loop would not end.
    void goTo(int index) {
        while (selection().selectedVehicle < index) selection().RightArrowButton();
    }
};

TEST_F(GaragePanelTest, ArrowsShowOnlyWhereThereIsSomewhereToGo) {
    openWith(0);
    struct Step {
        const char* action;
        int index;
        bool left, right;
    };
    // The first row has no action and checks the state on opening. The others go to the right end
    // and back, so each position but the last is seen twice.
    const Step kSteps[] = {{"", 0, false, true},     {"Right", 1, true, true}, {"Right", 2, true, false},
                           {"Left", 1, true, true},  {"Left", 0, false, true}};
    for (const Step& s : kSteps) {
        if (*s.action) click(std::string("Vehicle Panel/") + s.action);
        EXPECT_EQ(selection().selectedVehicle, s.index);
        EXPECT_EQ(shown("Vehicle Panel/Left"), s.left) << s.index;
        EXPECT_EQ(shown("Vehicle Panel/Right"), s.right) << s.index;
        // Exactly one car may be on screen: at index 1 that is Car 2, and the other two must be
        // hidden.
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(shown("Garage/Car " + std::to_string(n)), n == s.index + 1);
        EXPECT_EQ(selection().Vehicle.get(), &car(s.index + 1));
    }
}

TEST_F(GaragePanelTest, ArrowKeysBrowseOnReleaseAndNeverLeaveTheList) {
    openWith(0);
    tapKey("left");
    EXPECT_EQ(selection().selectedVehicle, 0);
    // Two taps reach the last of three vehicles; the other two must neither wrap round to the
    // first nor run past the end.
    for (int i = 0; i < 4; ++i) tapKey("right");
    EXPECT_EQ(selection().selectedVehicle, 2);
    EXPECT_TRUE(shown("Garage/Car 3"));
    tapKey("left");
    EXPECT_EQ(selection().selectedVehicle, 1);
}

TEST_F(GaragePanelTest, AGarageOfOneVehicleShowsNoArrows) {
    openGarage([](engine::Scene& s) {
        auto* sel = s.find("Vehicle Panel")->getComponent<VehicleSelection>();
        // Shortens the list before the scene opens, so the first display already has nowhere to go
        // on either side.
        sel->Vehicles.resize(1);
    });
    EXPECT_FALSE(shown("Vehicle Panel/Left"));
    EXPECT_FALSE(shown("Vehicle Panel/Right"));
    // Called directly because click() insists on a button that is on screen, and both arrows are
    // hidden here.
    selection().LeftArrowButton();
    selection().RightArrowButton();
    EXPECT_EQ(selection().selectedVehicle, 0);
}

TEST_F(GaragePanelTest, TheDetailsShowTheShownVehicle) {
    openWith(0);
    selection().RightArrowButton();
    EXPECT_EQ(text("Vehicle Panel/Details/Name"), "Pickup");
    EXPECT_EQ(text("Vehicle Panel/Details/Price"), "500");
    EXPECT_EQ(engine().find("Vehicle Panel/Details/Picture")->getComponent<engine::Image>()->sprite.name, "cars/pickup");
    EXPECT_EQ(text("Vehicle Panel/Details/Acceleration/Value"), "62.5 %");
    EXPECT_TRUE(shown("Vehicle Panel/Details/Lock"));
    // The bar's width is read after 90 further frames rather than at once, so that it has had time
    // to settle at 0.7.
    engine().runFrames(90);
    EXPECT_FLOAT_EQ(engine().find("Vehicle Panel/Details/Speed/Bar")->transform().localScale().x, 0.7f);
    int lit = 0;
    for (const auto& p : engine().find("Vehicle Panel/Details/Brake")->children()) lit += p->activeSelf();
    EXPECT_EQ(lit, 4) << "braking 45 lights four segments";
}

TEST_F(GaragePanelTest, TheBuyButtonNeedsCashStrictlyAboveThePrice) {
    struct Case {
        int cash;
        bool buyShown;
        int cashAfter;
        bool unlocked;
    };
    // The pickup costs 500. Exactly 500 is not enough for this button, and 501 buys it and leaves
    // 1. The confirmed unlock is different: there 500 is enough.
    constexpr Case kCases[] = {{500, false, 500, false}, {499, false, 499, false}, {501, true, 1, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.cash);
        // Without the file the pickup starts locked again from the scene's own record, whatever an
        // earlier case bought.
        std::filesystem::remove(file());
        launch();
        openWith(c.cash);
        selection().RightArrowButton();
        EXPECT_EQ(shown("Vehicle Panel/Details/Buy"), c.buyShown);
        // Called even where the button is hidden, to show that the method refuses by itself and
        // does not rely on the screen.
        selection().BuyVehicle();
        EXPECT_EQ(engine().prefs().getInt("Cash"), c.cashAfter);
        EXPECT_EQ(text("HUD/Cash"), std::to_string(c.cashAfter));
        EXPECT_EQ(onDisk()[1].VehicleLocked, !c.unlocked);
        EXPECT_EQ(shown("Vehicle Panel/Details/Lock"), !c.unlocked);
        EXPECT_FALSE(shown("Vehicle Panel/Details/Buy"));
    }
}

TEST_F(GaragePanelTest, BuyingAnUnlockedVehicleDoesNothing) {
    openWith(1000);
    selection().BuyVehicle();   // the first vehicle is unlocked
    EXPECT_EQ(economy().Earning, 1000);
}

TEST_F(GaragePanelTest, SelectingStoresTheNumberAndMovesOnOnlyWhenUnlocked) {
    openWith(5000);
    goTo(2);
    selection().Select();   // locked
    EXPECT_FALSE(engine().prefs().find("Vehicle"));
    EXPECT_TRUE(shown("Vehicle Panel"));
    selection().BuyVehicle();
    click("Vehicle Panel/Select");
    // The stored number counts from 1, so index 2 is stored as 3.
    EXPECT_EQ(engine().prefs().getInt("Vehicle"), 3);
    EXPECT_FALSE(shown("Vehicle Panel"));
    EXPECT_TRUE(shown("Menu/Level Selection"));
}

TEST_F(GaragePanelTest, ReturnGoesOnWithoutStoringAndEscapeGoesBack) {
    openWith(0);
    goTo(1);
    // The pickup at index 1 is still locked, yet the key moves on; as nothing is stored, no locked
    // vehicle gets chosen this way.
    tapKey("return");
    EXPECT_TRUE(shown("Menu/Level Selection"));
    EXPECT_FALSE(engine().prefs().find("Vehicle"));
    // Return left the panel for the level selection, so it is shown again before the escape key is
    // tried.
    engine().find("Vehicle Panel")->setActive(true);
    tapKey("escape");
    EXPECT_TRUE(shown("Menu/Main Menu"));
    EXPECT_FALSE(shown("Menu/Level Selection"));
    EXPECT_FALSE(shown("Vehicle Panel"));
}

TEST_F(GaragePanelTest, BackToThePanelItShowsTheVehicleLastBrowsed) {
    openWith(0);
    goTo(2);
    selection().Back();
    // Shows the same panel object again without reloading the scene; the index must live through
    // being hidden.
    engine().find("Vehicle Panel")->setActive(true);
    engine().frame();
    EXPECT_EQ(selection().selectedVehicle, 2);
    EXPECT_TRUE(shown("Garage/Car 3"));
}

TEST_F(GaragePanelTest, ConfirmedUnlockWithCashEqualToThePrice) {
    openWith(500);
    click("Vehicle Panel/Unlock Pickup");
    EXPECT_EQ(openDialogues(), (std::vector<std::string>{"Unlock Confirmation"}));
    click("Dialogs/Unlock Confirmation/Confirm");
    EXPECT_EQ(engine().prefs().getInt("Cash"), 0);
    EXPECT_FALSE(car(2).info.VehicleLocked);
    EXPECT_FALSE(onDisk()[1].VehicleLocked);
}

TEST_F(GaragePanelTest, UnlockRequestsThatCannotGoAhead) {
    struct Case {
        const char* what;
        int cash;
        const char* button;
        std::vector<std::string> open;
    };
    const Case kCases[] = {
        {"one below the price", 499, "Vehicle Panel/Unlock Pickup", {"Insufficient Cash"}},
        {"already unlocked", 9999, "Vehicle Panel/Unlock Pickup", {"Unlock Confirmation"}},
    };
    // 499 is one short of the pickup's 500, so the request ends in the cash dialogue and the
    // confirmation does not open.
    openWith(kCases[0].cash);
    click(kCases[0].button);
    EXPECT_EQ(openDialogues(), kCases[0].open);
    EXPECT_TRUE(car(2).info.VehicleLocked);
    // An unlocked vehicle: no dialogue at all.
    engine().find("Dialogs/Insufficient Cash")->setActive(false);
    car(1).info.VehicleLocked = false;
    // The cash dialogue was closed just before, so an empty list means that this request opened
    // nothing itself.
    engine().find("Vehicle Panel")->getComponent<VehicleUnlock>()->UnlockVehicle(&car(1));
    EXPECT_TRUE(openDialogues().empty());
}

TEST_F(GaragePanelTest, AConfirmationPaysOnceAndAStaleOneBuysNothing) {
    openWith(1200);
    click("Vehicle Panel/Unlock Pickup");
    click("Dialogs/Unlock Confirmation/Confirm");
    // The dialogue is still on screen after the first confirm, so a second tap can reach it. 1200
    // - 500 leaves 700; paying twice would leave 200.
    click("Dialogs/Unlock Confirmation/Confirm");   // a second tap
    EXPECT_EQ(engine().prefs().getInt("Cash"), 700);
    // Asked with enough cash, confirmed after spending it elsewhere.
    engine().prefs().setInt("Cash", 2000);
    // The economy read the store when it started and does not notice the new preference, so its
    // live counter is set as well.
    economy().Earning = 2000;
    click("Vehicle Panel/Unlock Coupe");
    // Leaves 1999, one too few for the coupe. The confirm has to check the cash again and not rely
    // on the check made when the dialogue was opened.
    economy().SubtractEarning(1);
    click("Dialogs/Unlock Confirmation/Confirm");
    EXPECT_TRUE(car(3).info.VehicleLocked);
    EXPECT_EQ(economy().Earning, 1999);
    EXPECT_TRUE(shown("Dialogs/Insufficient Cash"));
}

TEST_F(GaragePanelTest, UpgradesCostGoldAndStopAtFour) {
    openWith(0, 100);
    // Unlocked in memory alone; the upgrade below then saves the record. The step from 3 to 4
    // costs 20 gold, so 100 becomes 80.
    car(3).info.VehicleLocked = false;   // the coupe, unlocked with 3 upgrades
    click("Vehicle Panel/Upgrade Coupe");
    EXPECT_EQ(openDialogues(), (std::vector<std::string>{"Upgrade Confirmation"}));
    click("Dialogs/Upgrade Confirmation/Confirm");
    EXPECT_EQ(onDisk()[2].UpgradeNo, 4);
    EXPECT_EQ(engine().prefs().getInt("Gold"), 80);
    EXPECT_EQ(text("HUD/Gold"), "80");
    // The confirmation stays open after use; unless it is closed here, the empty list expected
    // below could not be told from a new request.
    engine().find("Dialogs/Upgrade Confirmation")->setActive(false);
    click("Vehicle Panel/Upgrade Coupe");
    EXPECT_TRUE(openDialogues().empty()) << "four upgrades: the button does nothing";
    engine().find("Vehicle Panel")->getComponent<VehicleUpgrade>()->UpgradeVehicleConfirmed();   // a stale confirm
    EXPECT_EQ(car(3).info.UpgradeNo, 4);
    EXPECT_EQ(engine().prefs().getInt("Gold"), 80);
}

TEST_F(GaragePanelTest, UpgradeRequestsThatCannotGoAhead) {
    struct Case {
        const char* what;
        int gold;
        const char* button;
        const char* dialogue;
    };
    // The first case has gold enough but a locked vehicle, which shows that the lock is looked at
    // before the price.
    const Case kCases[] = {
        {"locked, gold would suffice", 100, "Vehicle Panel/Upgrade Coupe", "Unlock First"},
        {"not enough gold", 4, "Vehicle Panel/Upgrade Hatchback", "Insufficient Gold"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        launch();
        openWith(0, c.gold);
        click(c.button);
        EXPECT_EQ(openDialogues(), (std::vector<std::string>{c.dialogue}));
        EXPECT_EQ(engine().prefs().getInt("Gold"), c.gold);
    }
}

TEST_F(GaragePanelTest, TheStoreTurnsCashIntoGoldAtAHundredEach) {
    struct Case {
        int cash;
        const char* offer;
        int cashAfter, goldAfter;
        bool refused;
    };
    // Gold is the offer divided by 100, rounded down, and the whole offer is paid: 250 cash gives
    // 2 gold and the odd 50 buys nothing. With 300 cash the same offer leaves 50, so the charge is
    // the offer and not the balance.
    constexpr Case kCases[] = {
        {250, "Store/Offer 250", 0, 2, false},      {999, "Store/Offer 999", 0, 9, false},
        {999, "Store/Offer 1000", 999, 0, true},    {300, "Store/Offer 250", 50, 2, false},
        {249, "Store/Offer 250", 249, 0, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.offer) + " with " + std::to_string(c.cash));
        launch();
        openWith(c.cash);
        click(c.offer);
        EXPECT_EQ(engine().prefs().getInt("Cash"), c.cashAfter);
        EXPECT_EQ(engine().prefs().getInt("Gold"), c.goldAfter);
        EXPECT_EQ(shown("Dialogs/Store Insufficient Cash"), c.refused);
    }
}

TEST_F(GaragePanelTest, ASwatchRepaintsTheShownVehicleForTheRunOnly) {
    openWith(0);
    // The file as the first opening wrote it; the later comparison shows that painting saves
    // nothing.
    std::string file0 = readAll(file());
    selection().RightArrowButton();
    click("Vehicle Panel/Paint");
    EXPECT_TRUE(shown("Dialogs/Colors"));
    click("Dialogs/Colors/Red");
    const glm::vec4 red(0.9f, 0.1f, 0.1f, 1);
    EXPECT_EQ(paintOf(2), red);
    EXPECT_EQ(car(2).bodyMaterial.color, red) << "the paint material takes the colour too";
    EXPECT_EQ(paintOf(1), glm::vec4(1));
    EXPECT_EQ(car(1).bodyMaterial.color, glm::vec4(1));
    EXPECT_FALSE(shown("Dialogs/Colors"));
    EXPECT_EQ(readAll(file()), file0);
    // Loads the scene afresh with new renderers that start white, so red on them means the colour
    // was put back by the game.
    openWith(0);   // the menu scene again, same run
    EXPECT_EQ(paintOf(2), red);
    EXPECT_EQ(car(2).bodyMaterial.color, red);
    // Replaces the engine within the same process. A colour kept beyond the engine's life would
    // show up here.
    launch();      // a new run
    openWith(0);
    EXPECT_EQ(paintOf(2), glm::vec4(1));
    EXPECT_EQ(car(2).bodyMaterial.color, glm::vec4(1));
}

// A vehicle whose paint material no object wears keeps the colour in the material alone.
TEST_F(GaragePanelTest, APaintMaterialWornByNoObjectStillTakesTheColour) {
    openWith(0);
    // Cuts the link from the paint material to the body, so the renderer must stay white while the
    // material changes.
    car(3).paintedBody = nullptr;
    car(3).ChangeColor({0.1f, 0.2f, 0.9f, 1});
    EXPECT_EQ(engine::readField(car(3), "bodyMaterial.color"), engine::Json({0.1f, 0.2f, 0.9f, 1.0f}));
    EXPECT_EQ(paintOf(3), glm::vec4(1));
}

}  // namespace
