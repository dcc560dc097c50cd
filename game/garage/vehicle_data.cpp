/*
 * Changes a vehicle's record and its paint, which last for different lengths of time. Unlocks and
 * upgrades change the record and at once ask the SaveLoadVehiclesData on the parent object to
 * write the file. Paint goes into a map held by the engine, from which awake() puts it back on.
 */
#include "game/garage/vehicle_data.h"

#include <map>
#include <string>

#include "engine/core/engine.h"
#include "game/garage/save_load_vehicles_data.h"
#include "game/widgets/field_by_name.h"

namespace game {

namespace {
// The colours painted in this run, by the path of the painted vehicle.
struct PaintOfTheRun {
    // Keyed by path and not by object, since a scene reload makes new objects. A vehicle whose
    // path changes no longer finds its colour.
    std::map<std::string, glm::vec4> colors;
};
}  // namespace

void VehicleData::awake() {
    const auto& colors = engine().global<PaintOfTheRun>().colors;
    // A vehicle not painted in this run has no entry and keeps its scene colour.
    if (auto it = colors.find(object().path()); it != colors.end()) paint(it->second);
}

void VehicleData::ChangeColor(const glm::vec4& mColor) {
    paint(mColor);
    engine().global<PaintOfTheRun>().colors[object().path()] = mColor;
}

void VehicleData::paint(const glm::vec4& color) {
    // The material takes the colour even when there is no paintedBody to show it.
    bodyMaterial.color = color;
    auto* body = paintedBody.get();
    if (!body) return;
    engine::Json rgba = {color.r, color.g, color.b, color.a};
    for (const auto& c : body->components()) writeFieldByName(*c, "material.color", rgba);
}

void VehicleData::UnlockVehicle() {
    info.VehicleLocked = false;
    saveGarage();
}

void VehicleData::SetUpgradeValues() {
    // No limit is checked here; VehicleUpgrade compares the count with kMaxUpgrades before it
    // calls.
    info.UpgradeNo += 1;
    saveGarage();
}

void VehicleData::saveGarage() {
    auto* parent = object().parent();
    // Looks on the direct parent only. Without a saver there, the change stays in memory and the
    // log says so.
    auto* garage = parent ? parent->getComponent<SaveLoadVehiclesData>() : nullptr;
    if (garage) garage->Save();
    else engine().log().write("VehicleData on '" + object().path() + "': no SaveLoadVehiclesData on its parent; not saved");
}

void VehicleData::reflect(engine::Reflect<VehicleData>& r) {
    r.field("VehicleDetailImage", &VehicleData::VehicleDetailImage)
        .field("bodyMaterial", &VehicleData::bodyMaterial)
        .field("info", &VehicleData::info)
        .field("paintedBody", &VehicleData::paintedBody)
        .op("UnlockVehicle", &VehicleData::UnlockVehicle)
        .op("SetUpgradeValues", &VehicleData::SetUpgradeValues);
}

}  // namespace game
