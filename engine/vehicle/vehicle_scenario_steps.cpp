#include "engine/vehicle/vehicle_scenario_steps.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/vehicle/car_controller.h"
#include "engine/vehicle/vehicle_system.h"

namespace engine {

namespace {

std::string readAxis(const Json& drive, const char* name, float low, float& out) {
    if (!drive.contains(name)) return {};
    if (!drive[name].is_number()) return std::string("\"") + name + "\" a number";
    out = std::clamp(drive[name].get<float>(), low, 1.0f);
    return {};
}

std::string drive(const Json& step, Engine& engine, FieldContext&) {
    const Json& d = step["drive"];
    if (d.is_null()) {
        engine.input().setDriveOverride(std::nullopt);
        return {};
    }
    if (!d.is_object()) return "\"drive\": {\"gas\", \"brake\", \"steer\"} or null";
    DriveAxes axes;
    for (auto problem : {readAxis(d, "gas", 0, axes.gas), readAxis(d, "brake", 0, axes.brake),
                         readAxis(d, "steer", -1, axes.steer)})
        if (!problem.empty()) return problem;
    if (d.contains("gear")) {
        if (!d["gear"].is_number_integer() || (d["gear"] != 0 && d["gear"] != 1)) return "\"gear\" 0 (drive) or 1 (reverse)";
        if (auto* vehicles = engine.system<VehicleSystem>())
            for (CarController* car : vehicles->controllers())
                if (car->canControl) car->setDirection(d["gear"].get<int>());
    }
    engine.input().setDriveOverride(axes);
    return {};
}

}  // namespace

void addVehicleScenarioSteps(ScenarioSteps& table) { table.addStep("drive", drive); }

}  // namespace engine
