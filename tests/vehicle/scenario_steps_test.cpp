/*
 * Feeds JSON scenario steps to their registered handlers and checks what they do to a live car
 * world: drive and tilt input, placing an object, and contacts delivered by hand. Each step goes
 * through run, which gives back an empty string on success and the handler's complaint otherwise,
 * so many checks compare text. Input steps change state that stays in force over later frames, so
 * tests alternate steps with stretches of simulated time. The scripted drive uses the same path to
 * show that the physics repeats exactly.
 */
#include "car_fixture.h"
#include "engine/core/scenario_runner.h"
#include "engine/core/scenario_steps.h"
#include "tests/support/path_refs.h"

namespace vehicle_test {
namespace {

using Refs = testing_support::PathRefs;

// Picks the handler by the first key that has one registered and passes it the whole step, so side
// keys such as "position" or "by" need no handler of their own. Registration happens on every
// call, so it has to bear repetition.
std::string run(Engine& engine, const char* json) {
    registerCoreScenarioSteps();
    Json step = Json::parse(json);
    Refs refs(engine);
    for (auto& [key, value] : step.items())
        if (const ScenarioHandler* handler = scenarioSteps().step(key)) return (*handler)(step, engine, refs);
    return "no step kind in " + step.dump();
}

// Drives a fresh world through a fixed script, returns where the car ends.
glm::vec3 scriptedDrive() {
    registerPhysicsTypes();
    registerVehicleTypes();
    Engine engine;
    installVehicle(engine);
    Object& ground = engine.scene().createObject("Ground");
    ground.transform().setLocalPosition({0, -0.5f, 0});
    addBox(ground, {400, 1, 400});
    CarController& car = buildCar(engine, "Car 1", {0, 0.6f, 0});
    // Five inputs held for 90 frames each, 450 frames in all; the fourth drives backwards, since
    // gear 1 is reverse.
    const char* script[] = {R"({"drive": {"gas": 1}})", R"({"drive": {"gas": 0.6, "steer": -0.5}})",
                            R"({"drive": {"brake": 1, "steer": 1}})", R"({"drive": {"gas": 1, "gear": 1}})",
                            R"({"drive": {"gas": 0.3, "steer": 0.7}})"};
    for (const char* step : script) {
        EXPECT_EQ(run(engine, step), "");
        engine.runFrames(90);
    }
    return car.transform().position();
}

TEST(ScenarioDrive, TheSameScriptEndsInTheSamePlaceEveryRun) {
    glm::vec3 first = scriptedDrive();
    EXPECT_GT(glm::length(first), 5) << "it went somewhere";
    // Compares floats with no tolerance, so a change in the order of the arithmetic, or state kept
    // between engines, can fail it.
    for (int run = 0; run < 2; ++run) EXPECT_EQ(scriptedDrive(), first) << "bit for bit";
}

TEST_F(CarTest, TiltStepHoldsTheReadingUntilTheNextAndRefusesOthers) {
    EXPECT_EQ(run(engine, R"({"tilt": [0.25, -0.97, 0]})"), "");
    seconds(0.5f);
    EXPECT_EQ(engine.input().acceleration(), glm::vec3(0.25f, -0.97f, 0));
    // Too few numbers, a non-array, a non-number inside, null, and 1e300, which no float can hold:
    // each is refused as a whole. Null is an error here, though it is a valid drive step.
    for (const char* bad : {R"({"tilt": [0.25, -0.97]})", R"({"tilt": "left"})", R"({"tilt": [0, "down", 0]})",
                            R"({"tilt": null})", R"({"tilt": [0, 0, 1e300]})"})
        EXPECT_TRUE(run(engine, bad).starts_with("\"tilt\": ")) << bad << ": " << run(engine, bad);
    EXPECT_EQ(engine.input().acceleration(), glm::vec3(0.25f, -0.97f, 0)) << "a refused step changes nothing";
}

TEST_F(CarTest, DriveStepHoldsTheInputUntilChangedAndNullHandsItBack) {
    EXPECT_EQ(run(engine, R"({"drive": {"gas": 1, "brake": 0, "steer": -0.5}})"), "");
    seconds(1);
    EXPECT_EQ(car->gasInput, 1);
    EXPECT_EQ(car->steerInput, -0.5f);
    EXPECT_EQ(run(engine, R"({"drive": null})"), "");
    seconds(0.1f);
    EXPECT_EQ(car->gasInput, 0);
    EXPECT_EQ(run(engine, R"({"drive": {"gas": 5, "steer": -9}})"), "") << "clamped, not refused";
    EXPECT_EQ(engine.input().driveOverride()->gas, 1);
    EXPECT_EQ(engine.input().driveOverride()->steer, -1);
}

// A pedal or steering number out of range is clamped, but a gear is a choice, so 2 is refused
// instead of being held at 1.
TEST_F(CarTest, BadDriveStepsSayWhatIsWrong) {
    EXPECT_EQ(run(engine, R"({"drive": 1})"), "\"drive\": {\"gas\", \"brake\", \"steer\"} or null, got 1");
    EXPECT_EQ(run(engine, R"({"drive": {"gas": "full"}})"), "\"drive\": \"gas\": a number, got \"full\"");
    EXPECT_EQ(run(engine, R"({"drive": {"gear": 2}})"), "\"drive\": \"gear\": a gear (0 drive, 1 reverse) from 0 to 1, got 2");
    EXPECT_EQ(run(engine, R"({"drive": {"steer": 1e300}})"), "") << "held at full lock";
}

TEST_F(CarTest, PlaceStepTeleportsTheCarAndStopsIt) {
    run(engine, R"({"drive": {"gas": 1}})");
    seconds(3);
    ASSERT_GT(car->speed, 20);
    // Takes the foot off first: the override outlives its step, and a held gas would drive the car
    // away from its new place during the two seconds below.
    run(engine, R"({"drive": {}})");
    EXPECT_EQ(run(engine, R"({"place": "Car 1", "position": [5, 0.6, 40], "rotation": [0, 180, 0]})"), "");
    EXPECT_EQ(car->object().getComponent<Rigidbody>()->velocity, glm::vec3(0));
    seconds(2);
    EXPECT_NEAR(where().x, 5, 0.02f);
    EXPECT_NEAR(where().z, 40, 0.02f);
    EXPECT_NEAR(car->transform().forward().z, -1, 1e-3f);
    EXPECT_LT(car->speed, 0.05f);
}

TEST_F(CarTest, TriggerAndCollideStepsDeliverAsThePhysicsWould) {
    Object& zone = engine.scene().createObject("Bay");
    Object& front = zone.addChild("Front");
    front.setTag("Front Zone");
    addBox(front, {2, 1, 1}, {}, true);
    notes(front);
    notes(*car->object().findChild("Front"));
    Object& cone = engine.scene().createObject("Cone");
    cone.setTag("Hurdle");
    cone.transform().setLocalPosition({0, 0, 50});
    addBox(cone, {1, 1, 1});
    notes(cone);
    notes(car->object());

    // No frame runs between the steps, so the lines come from the steps alone. Two objects named
    // "Front" write here and the tags tell them apart: the bay's notes "Car Front Collider", the
    // car's nose notes "Front Zone".
    EXPECT_EQ(run(engine, R"({"trigger": "enter", "zone": "Bay/Front", "by": "Car 1/Front"})"), "");
    EXPECT_EQ(run(engine, R"({"trigger": "exit", "zone": "Bay/Front", "by": "Car 1/Front"})"), "");
    EXPECT_EQ(run(engine, R"({"collide": "Car 1", "with": "Cone"})"), "");
    // The nose's side is its own object and its body's, the car.
    std::vector<std::string> expected{"Front enter Car Front Collider", "Front enter Front Zone",
                                      "Car 1 enter Front Zone",         "Front exit Car Front Collider",
                                      "Front exit Front Zone",          "Car 1 exit Front Zone",
                                      "Car 1 hit Hurdle",               "Cone hit Car"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(run(engine, R"({"trigger": "sideways", "zone": "Bay/Front", "by": "Car 1"})"),
              "\"trigger\": \"enter\" or \"exit\"");
    EXPECT_EQ(run(engine, R"({"trigger": "enter", "zone": "Bay/Nowhere", "by": "Car 1"})"),
              "\"zone\": an object at 'Bay/Nowhere', got none");
    engine.scene().createObject("Marker");
    EXPECT_EQ(run(engine, R"({"trigger": "enter", "zone": "Marker", "by": "Car 1"})"), "a collider on 'Marker', got none");
}

}  // namespace
}  // namespace vehicle_test
