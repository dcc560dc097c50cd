/*
 * Pairs each numbered vehicle of the level scene with the garage menu's record of the same number.
 * The scene is searched for "Vehicle 1", "Vehicle 2" and so on; the prefab file named there
 * supplies the name and model, and the garage's "Car N" the preview model and ratings. Both the
 * rows and the garage list are read on first use and kept, so later file changes go unseen.
 */
#include "vehicle_table.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace playable {

namespace {

using Json = nlohmann::json;
const std::filesystem::path kAssets = std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets";

Json read(const std::string& file) {
    std::ifstream in(kAssets / file);
    // With exceptions off, a missing or malformed file parses to a discarded value, and the
    // caller's first lookup by key throws instead.
    return Json::parse(in, nullptr, false);
}

const Json& garageCars() {
    static const Json cars = read("menus/garage.json")["objects"][0]["children"];
    return cars;
}

std::string modelOf(const Json& children) {
    for (const Json& c : children)
        if (c.value("name", "") == "Model") return c.value("prefab", "");
    return "";
}

void addGarageRecord(VehicleRow& row, int n) {
    for (const Json& car : garageCars()) {
        if (car.value("name", "") != "Car " + std::to_string(n)) continue;
        row.inGarage = true;
        row.garageModel = modelOf(car["children"]);
        const Json& info = car["components"][0]["info"];
        row.ratings.VehicleName = info.value("VehicleName", "");
        row.ratings.AccelerationValue = info.value("AccelerationValue", 0.0f);
        row.ratings.TopSpeedValue = info.value("TopSpeedValue", 0.0f);
        row.ratings.BrakingValue = info.value("BrakingValue", 0.0f);
        row.ratings.HandlingValue = info.value("HandlingValue", 0.0f);
    }
}

std::vector<VehicleRow> build() {
    std::vector<VehicleRow> rows;
    const Json scene = read("scenes/game_play.json");
    for (int n = 1;; ++n) {
        const Json* entry = nullptr;
        // The search runs to the end, so among objects of the same name the last one counts.
        for (const Json& o : scene["objects"])
            if (o.value("name", "") == "Vehicle " + std::to_string(n)) entry = &o;
        // The first absent number ends the table: with vehicles 1, 2 and 4 it has two rows. Row i
        // is therefore vehicle i + 1.
        if (!entry) break;
        VehicleRow row;
        row.prefab = entry->value("prefab", "");
        const Json prefab = read(row.prefab);
        row.name = prefab.value("name", "");
        row.model = "prefabs/vehicles/" + modelOf(prefab["children"]);
        addGarageRecord(row, n);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

const std::vector<VehicleRow>& vehicleTable() {
    static const std::vector<VehicleRow> rows = build();
    return rows;
}

std::size_t garageCarCount() { return garageCars().size(); }

}  // namespace playable
