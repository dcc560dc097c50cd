/*
 * Checks hazards, pick-ups and the boost by calling the contact handlers directly, with no physics
 * installed, so each contact happens exactly when a test says so. Time passes only through engine
 * frames, 60 to the second. The enter, exit and collide helpers run the handlers of their first
 * argument alone, so the order of the two objects decides whose reaction is tested. The pick-up
 * tests build on the hazard level and add an economy and a player collider, while the boost tests
 * have a truck of their own.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/garage/game_economy.h"
#include "game/level_objects/boost.h"
#include "game/level_objects/destroy_object.h"
#include "game/level_objects/finish_line.h"
#include "game/level_objects/game_over_triger.h"
#include "game/level_objects/hide_object.h"
#include "game/level_objects/hurdle.h"
#include "game/level_objects/power_ups.h"
#include "game/level_objects/vehicle.h"
#include "game/play/game_manager.h"
#include "game/play/level_manager.h"
#include "level_fixture.h"

namespace level_test {
namespace {

// A level with 10 health, a game manager and a car whose Vehicle is wired to it. The cone has just
// the "Hurdle" tag and no Hurdle component, which is enough to cost health.
class HazardsTest : public LevelFixture {
protected:
    HazardsTest() {
        Object& level = make("Level 1");
        levelManager = &level.addComponent<game::LevelManager>();
        levelManager->playerTotalHealth = 10;
        gameManager = &make("GameManager").addComponent<game::GameManager>();
        gameManager->levelManager.reset(levelManager);
        car = &make("Car 1");
        vehicle = &car->addComponent<game::Vehicle>();
        vehicle->gameManager.reset(gameManager);
        cone = &make("Cone");
        cone->setTag("Hurdle");
        // The health is read after a frame has run, so the baseline is what the level manager
        // holds once running, not the 10 set above.
        engine.frame();
        full = levelManager->playerCurrentHealth;
    }
    int lost() const { return full - levelManager->playerCurrentHealth; }
    // Contacts at the given seconds from now; returns the health lost after each.
    std::vector<int> contactsAt(std::initializer_list<float> times, Object& with) {
        std::vector<int> after;
        float now = 0;
        for (float t : times) {
            // Times count from the first call, so the wait is the difference: {0, 2, 4, 5.5} waits
            // 0, 2, 2 and 1.5 seconds. They must be in ascending order.
            seconds(t - now);
            now = t;
            collide(*car, with);
            after.push_back(lost());
        }
        return after;
    }

    game::LevelManager* levelManager = nullptr;
    game::GameManager* gameManager = nullptr;
    Object* car = nullptr;
    game::Vehicle* vehicle = nullptr;
    Object* cone = nullptr;
    int full = 0;
};

TEST_F(HazardsTest, TwoContactsOneSecondApartCostOnce) {
    EXPECT_EQ(contactsAt({0, 1}, *cone), (std::vector<int>{1, 1}));
    // 1.95 s is 117 frames; with the 60 before them that makes 177, three short of the re-arm at
    // 180. The 6 frames further down lead to 183, just past it.
    seconds(1.95f);   // 2.95 s after the first
    collide(*car, *cone);
    EXPECT_EQ(lost(), 1);
    seconds(0.1f);    // the first re-arm has run
    collide(*car, *cone);
    EXPECT_EQ(lost(), 2);
}

// The last loss comes 1.5 s after the costly contact at 4. A plain three-second cooldown would
// still show 2 there, so this pins down that free contacts schedule a re-arm too.
TEST_F(HazardsTest, AFreeContactsReArmComesSoonerThanThreeSecondsAfterTheCostlyOne) {
    // Costly at 0, free at 2, costly at 4 (the 0 s re-arm ran at 3), and the 2 s contact's
    // re-arm at 5 arms the vehicle again for 5.5.
    EXPECT_EQ(contactsAt({0, 2, 4, 5.5f}, *cone), (std::vector<int>{1, 1, 2, 3}));
}

TEST_F(HazardsTest, ContactsWithoutTheTagAreFree) {
    Object& wall = make("Wall");
    wall.addComponent<game::Hurdle>();
    // The wall has the component but not the tag: the vehicle's loss goes by the tag.
    EXPECT_EQ(contactsAt({0, 0.5f}, wall), (std::vector<int>{0, 0}));
    // No re-arm may be pending either, or an untagged contact could shorten the wait of a later
    // costly one.
    EXPECT_FALSE(vehicle->isInvoking("HitOn"));
}

TEST_F(HazardsTest, HurdleBlinksRedFirstThenWhiteEverySevenTenths) {
    Object& wall = make("Wall");   // no "Hurdle" tag: it blinks all the same
    auto& hurdle = wall.addComponent<game::Hurdle>();
    auto& mesh = wall.addComponent<MeshRenderer>();
    hurdle.redMaterial.color = {1, 0, 0, 1};
    hurdle.whiteMaterial.color = {1, 1, 1, 1};
    engine.frame();
    collide(wall, *car);
    engine.frame();
    EXPECT_EQ(mesh.material.color, glm::vec4(1, 0, 0, 1));
    seconds(0.5f);
    collide(wall, *car);   // a second collision does not restart the rhythm
    // 1 + 30 + 15 frames make 46, past the change to white at 0.7 s and well before the next one
    // at 1.4 s. The checks sit between changes so that a frame of rounding doesn't matter.
    seconds(0.25f);        // 0.77 s
    EXPECT_EQ(mesh.material.color, glm::vec4(1, 1, 1, 1));
    seconds(0.7f);         // 1.47 s
    EXPECT_EQ(mesh.material.color, glm::vec4(1, 0, 0, 1));
    // The collisions ran the wall's handlers, so this shows that blinking by itself takes no
    // health.
    EXPECT_EQ(lost(), 0);
}

TEST_F(HazardsTest, HurdleWithoutAMeshSaysSoOnce) {
    auto& hurdle = cone->addComponent<game::Hurdle>();
    engine.frame();
    collide(*cone, *car);
    // Two seconds cover the blinks at about 0, 0.7 and 1.4 s. A count of one therefore means the
    // message isn't repeated with each blink, though the blinking goes on.
    seconds(2);
    EXPECT_TRUE(hurdle.isInvoking("Blink"));
    EXPECT_EQ(engine.log().count("Hurdle.MeshRenderer is not set on 'Cone'"), 1u);
}

TEST_F(HazardsTest, FailTriggerAnswersOnlyToItsTag) {
    Object& water = make("Water");
    water.addComponent<game::GameOverTriger>().gameManager.reset(gameManager);
    enter(water, collider("Body", "Car"));
    EXPECT_FALSE(gameManager->gameOver);
    enter(water, collider("Wheel", "GameOver"));
    EXPECT_TRUE(gameManager->gameOver);
}

TEST_F(HazardsTest, FinishLineHidesTheVehicleAndCompletesTheLevel) {
    Object& finish = make("Finish");
    finish.addComponent<game::FinishLine>().gameManager.reset(gameManager);
    // A part of the same car, but with the wrong tag: belonging to the car isn't enough to finish.
    enter(finish, collider("Body", "Car", car));
    EXPECT_FALSE(gameManager->levelComplete);
    enter(finish, collider("Player Collider", "Player", car));
    EXPECT_FALSE(car->activeSelf());
    EXPECT_TRUE(gameManager->levelComplete);
}

TEST_F(HazardsTest, FinishLineHidesAParentlessPlayerColliderItself) {
    Object& finish = make("Finish");
    finish.addComponent<game::FinishLine>().gameManager.reset(gameManager);
    // With no parent to hide, the collider's own object is hidden, and the car in the scene is
    // left alone.
    Collider& loose = collider("Loose Player", "Player");
    enter(finish, loose);
    EXPECT_FALSE(loose.object().activeSelf());
    EXPECT_TRUE(car->activeSelf());
    EXPECT_TRUE(gameManager->levelComplete);
}

// The player here is a "Car" collider parented to the car, the tag the pick-ups, the crate and the
// sign are set to answer to.
class PickUpsTest : public HazardsTest {
protected:
    PickUpsTest() {
        Object& economyObject = make("Economy");
        economy = &economyObject.addComponent<game::GameEconomy>();
        coinSound = &make("Coin Sound").addComponent<AudioSource>();
        player = &collider("Body", "Car", car);
        engine.frame();
    }
    // Each call makes a new object with the same name, so use the returned reference and don't
    // look it up by path.
    game::PowerUps& pickUp(game::PowerUps::PowerUp kind) {
        auto& p = make("Pick-up").addComponent<game::PowerUps>();
        p.bonus = kind;
        p.tagName = "Car";
        p.gameEconomy.reset(economy);
        p.CoinSound.reset(coinSound);
        return p;
    }

    game::GameEconomy* economy = nullptr;
    AudioSource* coinSound = nullptr;
    Collider* player = nullptr;
};

TEST_F(PickUpsTest, CoinPaysOnePointAndHides) {
    auto& coin = pickUp(game::PowerUps::PowerUp::coin);
    enter(coin.object(), *player);
    EXPECT_EQ(economy->TempPoints, 1);
    EXPECT_FALSE(coin.object().activeSelf());
}

TEST_F(PickUpsTest, OtherKindsOnlyHide) {
    using game::PowerUps;
    // The economy is shared by the three rounds, so a point paid by one kind would show in the
    // later rounds as well; the kind's number in the message tells which came first.
    for (auto kind : {PowerUps::PowerUp::fuel, PowerUps::PowerUp::boost, PowerUps::PowerUp::repair}) {
        auto& p = pickUp(kind);
        enter(p.object(), *player);
        EXPECT_FALSE(p.object().activeSelf()) << static_cast<int>(kind);
        EXPECT_EQ(economy->TempPoints, 0) << static_cast<int>(kind);
    }
}

TEST_F(PickUpsTest, CoinTouchedByAnotherTagStays) {
    auto& coin = pickUp(game::PowerUps::PowerUp::coin);
    enter(coin.object(), collider("Nose", "Car Front Collider"));
    // The right tag leaving must not collect the coin either; just entering does.
    exit(coin.object(), *player);
    EXPECT_EQ(economy->TempPoints, 0);
    EXPECT_TRUE(coin.object().activeSelf());
}

TEST_F(PickUpsTest, DestroyAndHideOnTheirTagOnly) {
    Object& crate = make("Crate");
    crate.addComponent<game::DestroyObject>().tagName = "Car";
    Object& sign = make("Sign");
    sign.addComponent<game::HideObject>().tagName = "Car";
    Collider& nose = collider("Nose", "Car Front Collider");
    enter(crate, nose);
    enter(sign, nose);
    // Gives a wrongly triggered destruction a frame to take effect before the crate is looked up.
    engine.frame();
    EXPECT_TRUE(engine.find("Crate"));
    EXPECT_TRUE(sign.activeSelf());
    enter(crate, *player);
    enter(sign, *player);
    engine.frame();
    EXPECT_FALSE(engine.find("Crate"));
    // Must stop the test on failure: had the sign been destroyed, the reference used next would
    // dangle.
    ASSERT_TRUE(engine.find("Sign"));
    EXPECT_FALSE(sign.activeSelf());
}

class BoostTest : public LevelFixture {
protected:
    BoostTest() {
        truck = &make("Truck");
        // Turned away from +Z so that a push along the world's Z axis, not the truck's own
        // forward, would fail the checks on x and z.
        truck->transform().setEulerAngles({0, 90, 0});   // nose along +X
        body = &truck->addComponent<Rigidbody>();
        boost = &truck->addComponent<game::Boost>();
        sound = &make("Boost Sound", truck);
        boost->audioObj.reset(sound);
    }
    void wheels(int count) {
        for (int i = 0; i < count; ++i) make("Wheel " + std::to_string(i), truck).addComponent<WheelCollider>();
    }
    Object* truck = nullptr;
    Rigidbody* body = nullptr;
    game::Boost* boost = nullptr;
    Object* sound = nullptr;
};

TEST_F(BoostTest, HeldBoostPushesForwardOncePerWheelAndShowsTheSound) {
    wheels(4);
    engine.frame();
    EXPECT_FALSE(sound->activeSelf());
    boost->BoostEnable();
    // The pushes add up in this field and no physics runs to use them up. Clearing it first makes
    // the value afterwards the work of a single frame.
    body->pendingAcceleration = glm::vec3(0);
    engine.frame();
    // Four wheels at 50 each.
    EXPECT_NEAR(body->pendingAcceleration.x, 200, 1e-3f);
    EXPECT_NEAR(body->pendingAcceleration.z, 0, 1e-3f);
    EXPECT_TRUE(sound->activeSelf());
    boost->BoostDisable();
    body->pendingAcceleration = glm::vec3(0);
    engine.frame();
    EXPECT_EQ(body->pendingAcceleration, glm::vec3(0));
    EXPECT_FALSE(sound->activeSelf());
}

// The push is applied per wheel, so without wheels it is zero, but the sound follows the held
// state alone.
TEST_F(BoostTest, NoWheelsNoForceButTheSoundShows) {
    engine.frame();
    boost->BoostEnable();
    engine.frame();
    EXPECT_EQ(body->pendingAcceleration, glm::vec3(0));
    EXPECT_TRUE(sound->activeSelf());
}

}  // namespace
}  // namespace level_test
