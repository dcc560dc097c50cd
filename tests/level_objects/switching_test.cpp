/*
 * Tests handing control between the player's car and a second vehicle, and a turntable that
 * carries the car. Entering a zone paints its border and offers a shared switch button; pressing
 * it moves the canControl flag and the camera target to the other vehicle. Both zones use the same
 * button, so a listener left behind by one would fire for the other. The turntable instead
 * disables the car's controller, makes the car its child and plays a clip whose last event gives
 * the controller back.
 */
#include "engine/anim/animation.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/vehicle/car_camera.h"
#include "engine/vehicle/car_controller.h"
#include "game/level_objects/forklifter.h"
#include "game/level_objects/moveable_car.h"
#include "game/level_objects/moveable_car_triger.h"
#include "game/level_objects/player_car_triger.h"
#include "game/level_objects/rotating_disc.h"
#include "game/level_objects/rotating_disc_collider.h"
#include "game/level_objects/switch_vehicle.h"
#include "game/play/camera_handler.h"
#include "game/play/game_manager.h"
#include "level_fixture.h"

namespace level_test {
namespace {

constexpr glm::vec4 kGreen{0, 1, 0, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
// Differs from both the green of an entry and the white of an exit, so an untouched border can be
// told from one that was left.
constexpr glm::vec4 kPainted{1, 1, 0, 1};   // the border's colour in the level data

// The player's car, a second vehicle with its two zones, the shared switch button and
// the car camera, wired as a level wires them.
class SwitchingTest : public LevelFixture {
protected:
    // Leaves only the player's car in place; a test that needs the other vehicle calls second()
    // first, since `other` and both zones are null until then.
    SwitchingTest() {
        gameManager = &make("GameManager").addComponent<game::GameManager>();
        auto& handler = make("Cameras").addComponent<game::CameraHandler>();
        camera = &make("Car Camera").addComponent<CarCamera>();
        handler.carCam.reset(camera);
        gameManager->cameraHandler.reset(&handler);
        player = &vehicle("Car 1");
        gameManager->playerCarController.reset(player);
        playerBody = &collider("Body", "Car", &player->object());
        switchButton = &button("Switch");
    }
    CarController& vehicle(const std::string& name) {
        Object& o = make(name);
        o.addComponent<Rigidbody>();
        return o.addComponent<CarController>();
    }
    // Builds the other vehicle and its two zones, then runs a frame so that the components start.
    // For a forklift, the Forklifter and its hidden controls are added before the MoveableCar on
    // the same object.
    game::MoveableCar& second(game::MoveableCar::VehicleType type) {
        other = &vehicle("Forklift");
        other->object().setTag("Moveable Car");
        otherBody = &collider("Body", "Moveable Car", &other->object());
        if (type == game::MoveableCar::VehicleType::Forklift) {
            auto& fork = other->object().addComponent<game::Forklifter>();
            forkControls = &make("Fork Controls");
            forkControls->setActive(false);
            fork.forklifterControls.reset(forkControls);
            fork.lifter.reset(&make("Lifter", &other->object()));
        }
        auto& car = other->object().addComponent<game::MoveableCar>();
        car.vehicleType = type;
        car.gameManager.reset(gameManager);
        car.SwitchButton.reset(switchButton);
        takeOver = &zone<game::PlayerCarTriger>("Take-over Zone", car);
        handBack = &zone<game::MoveableCarTriger>("Hand-back Zone", car);
        engine.frame();
        // Set after the first frame, so the tests start from a known target and a later change
        // must come from the switch.
        camera->setTarget(player);
        return car;
    }
    // Serves both zone types, which have the same two references: the vehicle they switch and the
    // border they paint.
    template <class Zone>
    Object& zone(const std::string& name, game::MoveableCar& car) {
        Object& z = make(name);
        auto& behaviour = z.addComponent<Zone>();
        behaviour.moveableCar.reset(&car);
        auto& border = make("Border", &z).addComponent<SpriteRenderer>();
        border.color = kPainted;
        behaviour.parkingBorder.reset(&border);
        return z;
    }
    static glm::vec4 border(Object& zone) { return zone.findChild("Border")->getComponent<SpriteRenderer>()->color; }
    bool buttonShown() const { return switchButton->object().activeSelf(); }

    game::GameManager* gameManager = nullptr;
    CarCamera* camera = nullptr;
    CarController* player = nullptr;
    Collider* playerBody = nullptr;
    Button* switchButton = nullptr;
    CarController* other = nullptr;
    Collider* otherBody = nullptr;
    Object* takeOver = nullptr;
    Object* handBack = nullptr;
    Object* forkControls = nullptr;
};

// The second vehicle is built like the player's, but its MoveableCar takes the control flag away
// at the start, so a single vehicle answers the controls.
TEST_F(SwitchingTest, SecondVehicleStartsWithoutControl) {
    second(game::MoveableCar::VehicleType::Car);
    EXPECT_FALSE(other->canControl);
    EXPECT_TRUE(player->canControl);
}

TEST_F(SwitchingTest, LeavingTheTakeOverZoneWithoutPressingClearsTheButton) {
    second(game::MoveableCar::VehicleType::Car);
    enter(*takeOver, *playerBody);
    EXPECT_EQ(border(*takeOver), kGreen);
    EXPECT_TRUE(buttonShown());
    EXPECT_EQ(switchButton->onClick.listenerCount(), 1u);
    exit(*takeOver, *playerBody);
    // Leaving paints the border white and does not restore the colour it had before the first
    // entry.
    EXPECT_EQ(border(*takeOver), kWhite);
    EXPECT_FALSE(buttonShown());
    EXPECT_EQ(switchButton->onClick.listenerCount(), 0u);
}

// Goes through take-over and hand-back with the one button. No exit from the take-over zone is
// delivered, so the press itself has to remove the listener.
TEST_F(SwitchingTest, FullCycleMovesControlAndCameraAndBack) {
    second(game::MoveableCar::VehicleType::Car);
    enter(*takeOver, *playerBody);
    switchButton->press();
    EXPECT_FALSE(buttonShown());
    EXPECT_FALSE(player->canControl);
    EXPECT_TRUE(other->canControl);
    EXPECT_EQ(camera->target.get(), other);
    EXPECT_EQ(border(*takeOver), kGreen);   // the player's car stays parked in the zone

    enter(*handBack, *otherBody);
    EXPECT_EQ(border(*handBack), kGreen);
    EXPECT_TRUE(buttonShown());
    switchButton->press();   // the take-over listener is gone: one press returns control
    EXPECT_TRUE(player->canControl);
    EXPECT_FALSE(other->canControl);
    EXPECT_EQ(camera->target.get(), player);
    EXPECT_FALSE(buttonShown());
}

TEST_F(SwitchingTest, ZonesAnswerOnlyToTheirOwnTag) {
    second(game::MoveableCar::VehicleType::Car);
    // The entries are swapped on purpose: the take-over zone wants the tag Car and the hand-back
    // zone Moveable Car, so neither may react.
    enter(*takeOver, *otherBody);
    enter(*handBack, *playerBody);
    EXPECT_FALSE(buttonShown());
    EXPECT_EQ(border(*takeOver), kPainted);
}

// The fork controls follow control of the forklift: shown when the player takes it over, hidden
// when the player's car gets control back.
TEST_F(SwitchingTest, ForkliftHandOverShowsItsForkControlsHandBackHidesThem) {
    second(game::MoveableCar::VehicleType::Forklift);
    enter(*takeOver, *playerBody);
    switchButton->press();
    EXPECT_TRUE(forkControls->activeSelf());
    enter(*handBack, *otherBody);
    switchButton->press();
    EXPECT_FALSE(forkControls->activeSelf());
}

TEST_F(SwitchingTest, SimpleSwitchZoneOffersAButtonThatHidesItself) {
    Object& zoneObject = make("Switch Zone");
    auto& zone = zoneObject.addComponent<game::SwitchVehicle>();
    zone.switchCarButton.reset(&switchButton->object());
    enter(zoneObject, *playerBody);
    enter(zoneObject, *playerBody);
    EXPECT_TRUE(buttonShown());
    EXPECT_EQ(switchButton->onClick.listenerCount(), 2u);   // one per entry, never removed
    switchButton->press();
    EXPECT_FALSE(buttonShown());
    enter(zoneObject, *playerBody);
    // Exit hides the button but keeps its listeners: two from the first entries, still there after
    // the press, plus one from the third make 3.
    exit(zoneObject, *playerBody);
    EXPECT_FALSE(buttonShown());
    EXPECT_EQ(switchButton->onClick.listenerCount(), 3u);
}

class TurntableTest : public SwitchingTest {
protected:
    TurntableTest() {
        Object& discObject = make("Turntable");
        disc = &discObject.addComponent<game::RotatingDisc>();
        disc->gameManager.reset(gameManager);
        animation = &discObject.addComponent<Animation>();
        AnimationClip turn;
        turn.name = "Disc Rotation";
        // Half a turn in two seconds, so the disc has turned 90 degrees after one. The event at
        // the last key calls Stop by name on the disc.
        turn.curves.push_back({"", AnimationClip::Property::Rotation, {{0, {0, 0, 0}}, {2, {0, 180, 0}}}});
        turn.events.push_back({2, "Stop"});
        animation->clips = {turn};
        disc->animation.reset(animation);
        Object& volume = make("Volume", &discObject);
        volume.addComponent<game::RotatingDiscCollider>().rotatingDisc.reset(disc);
        // Placed off the disc's centre, since a car at the centre would keep its position while
        // the disc turns.
        player->object().transform().setPosition({2, 0, 0});
        engine.frame();
    }
    Object& volume() { return *disc->object().findChild("Volume"); }

    game::RotatingDisc* disc = nullptr;
    Animation* animation = nullptr;
};

TEST_F(TurntableTest, CarriesTheCarWithoutItsControllerAndGivesItBack) {
    // A collider with another tag must not start the disc or switch off the player's controller.
    enter(volume(), collider("Cone", "Hurdle"));
    EXPECT_TRUE(player->enabled());
    enter(volume(), *playerBody);
    EXPECT_FALSE(player->enabled());
    EXPECT_TRUE(player->canControl);   // the flag is not touched
    // Being a child of the disc is what carries the car round: its world position follows the
    // disc's rotation without any driving.
    EXPECT_EQ(player->object().parent(), &disc->object());
    EXPECT_TRUE(animation->isPlaying("Disc Rotation"));
    seconds(1);
    EXPECT_NEAR(player->transform().position().x, 0, 1e-3f);   // a quarter turn: +X went to -Z
    EXPECT_NEAR(player->transform().position().z, -2, 1e-3f);
    // Together with the first second this makes 2.05 s, just past the event at 2 s.
    seconds(1.05f);   // the clip's closing event calls Stop
    EXPECT_TRUE(player->enabled());
    // Stop gives back the controller only; the car remains a child of the disc.
    EXPECT_EQ(player->object().parent(), &disc->object());
}

TEST_F(TurntableTest, TwoEntriesOneStop) {
    // Without the closing event the clip cannot call Stop, so the call below is the only one.
    animation->clips[0].events.clear();
    enter(volume(), *playerBody);
    enter(volume(), *playerBody);
    EXPECT_FALSE(player->enabled());
    // Entries are not counted: after two of them a single Stop is enough to enable the controller
    // again.
    disc->Stop();
    EXPECT_TRUE(player->enabled());
}

}  // namespace
}  // namespace level_test
