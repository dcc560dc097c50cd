/*
 * Turns a `drive` scenario step from JSON into an input override held by the engine's input. All
 * values are read and checked before anything changes, so a step with a bad value returns its
 * problem text and leaves both gear and override as they were; success returns an empty text.
 */
#include "engine/vehicle/vehicle_scenario_steps.h"

#include <algorithm>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/step_values.h"
#include "engine/vehicle/car_controller.h"
#include "engine/vehicle/vehicle_system.h"

namespace engine {

namespace {

// An axis value; beyond its range it is held at the end (a pedal pressed past the floor).
float axis(StepValues& v, const char* name, float low) {
    // The reader is given the whole finite range so that clamping, not an error, deals with large
    // values: gas 1.7 becomes 1, gas -0.5 becomes 0 and steer -3 becomes -1.
    constexpr double kAny = std::numeric_limits<double>::max();
    return static_cast<float>(std::clamp(v.number(name, 0, -kAny, kAny, "a number"), static_cast<double>(low), 1.0));
}

std::string drive(const Json& step, Engine& engine, FieldContext&) {
    const Json& d = step["drive"];
    if (d.is_null()) {
        engine.input().setDriveOverride(std::nullopt);
        return {};
    }
    if (!d.is_object()) return "\"drive\": {\"gas\", \"brake\", \"steer\"} or null, got " + excerpt(d);
    StepValues v(d);
    DriveAxes axes{axis(v, "gas", 0), axis(v, "brake", 0), axis(v, "steer", -1)};
    auto gear = v.whole("gear", -1, 0, 1, "a gear (0 drive, 1 reverse)");
    if (!v.ok()) return "\"drive\": " + v.problem();
    // The fallback -1 lies outside the accepted 0 to 1 and means no gear was given, so the cars
    // then keep theirs.
    if (gear >= 0)
        if (auto* vehicles = engine.system<VehicleSystem>())
            for (CarController* car : vehicles->controllers())
                if (car->canControl) car->setDirection(static_cast<int>(gear));
    engine.input().setDriveOverride(axes);
    return {};
}

}  // namespace

void addVehicleScenarioSteps(ScenarioSteps& table) { table.addStep("drive", drive); }

}  // namespace engine
