/*
 * Moves vehicle records between three places: the VehicleData components, one list held by the
 * engine for the run, and the vehicles file. Loading goes from file to list to vehicles; saving
 * goes from vehicles to list to file. Position is the link throughout, so reordering the children
 * of VehiclesParent gives them each other's records. Since Save() rebuilds the list from the
 * vehicles, a change made in the list alone must first go through SetValuesToScripts() to last.
 */
#include "game/garage/save_load_vehicles_data.h"

#include <filesystem>

#include "engine/core/engine.h"
#include "game/garage/vehicle_data.h"

namespace game {

engine::ComponentRef<SaveLoadVehiclesData>& SaveLoadVehiclesData::instance(engine::Engine& engine) {
    return engine.global<engine::ComponentRef<SaveLoadVehiclesData>>();
}

namespace {
struct VehiclesInfoOfTheRun {
    std::vector<VehicleInfo> records;
};
}  // namespace

std::vector<VehicleInfo>& SaveLoadVehiclesData::vehiclesInfo() const { return engine().global<VehiclesInfoOfTheRun>().records; }

VehiclesFileStore SaveLoadVehiclesData::store() {
    return VehiclesFileStore(std::filesystem::path(engine().saveDir()) / kFileName, engine().log());
}

std::vector<VehicleData*> SaveLoadVehiclesData::vehicles() {
    std::vector<VehicleData*> out;
    // A child without VehicleData still takes a slot, as null. Skipping it would shift the later
    // vehicles onto the wrong records.
    if (auto* parent = need(VehiclesParent, "VehiclesParent"))
        for (const auto& child : parent->children()) out.push_back(child->getComponent<VehicleData>());
    return out;
}

void SaveLoadVehiclesData::Load() {
    // Without the vehicles there is nothing to load into, and a save would wipe the file.
    if (!need(VehiclesParent, "VehiclesParent")) return;
    VehiclesFileStore files = store();
    VehiclesFileStore::Contents contents = files.read();
    switch (contents.status) {
        case VehiclesFileStore::Status::Missing:
            engine().log().write("File Not Found");
            // Writes the vehicles' present scene values, so the next load has a file to read.
            Save();
            return;
        case VehiclesFileStore::Status::Good:
            take(contents.records);
            engine().log().write("Data Load");
            return;
        case VehiclesFileStore::Status::Damaged: recover(files, contents.problem); return;
    }
}

void SaveLoadVehiclesData::recover(VehiclesFileStore& files, const std::string& problem) {
    // The damaged file is put aside before Save() below writes a new one under the same name.
    std::filesystem::path aside = files.setAside();
    VehiclesFileStore::Contents backup = files.readBackup();
    bool useBackup = backup.status == VehiclesFileStore::Status::Good;
    engine().log().write(files.file().filename().string() + " is damaged (" + problem + ")" +
                         (aside.empty() ? "" : "; kept as " + aside.filename().string()) +
                         (useBackup ? "; loading the backup" : "; using the garage's own records"));
    // Without a good backup the vehicles keep the values they have now, and Save() writes those.
    if (useBackup) take(backup.records);
    Save();
}

// Fields a record lacks keep the vehicle's scene values; records beyond the vehicles are
// kept in the array but given to no one.
void SaveLoadVehiclesData::take(const std::vector<StoredVehicle>& records) {
    std::vector<VehicleData*> cars = vehicles();
    std::vector<VehicleInfo>& all = vehiclesInfo();
    // Only the list is cleared; the vehicles still hold their own values, which serve as the base
    // for the overlay below. With three records and two vehicles, the third record is laid over a
    // default VehicleInfo.
    all.clear();
    for (std::size_t i = 0; i < records.size(); ++i)
        all.push_back(overlay(i < cars.size() && cars[i] ? cars[i]->info : VehicleInfo{}, records[i]));
    SetValuesToScripts();
}

void SaveLoadVehiclesData::Save() {
    if (!need(VehiclesParent, "VehiclesParent")) return;
    // Collecting comes first, so that the file gets the vehicles' current state and not the list
    // left by the last load.
    GetValuesFromScripts();
    if (store().save(vehiclesInfo())) engine().log().write("Data Saved");
}

void SaveLoadVehiclesData::GetValuesFromScripts() {
    std::vector<VehicleInfo>& all = vehiclesInfo();
    all.clear();
    // A default record holds the place of a child without data. The list ends up as long as the
    // child count: five loaded records over four children become four here.
    for (VehicleData* car : vehicles()) all.push_back(car ? car->info : VehicleInfo{});
}

void SaveLoadVehiclesData::SetValuesToScripts() {
    std::vector<VehicleData*> cars = vehicles();
    const std::vector<VehicleInfo>& all = vehiclesInfo();
    // Stops at the shorter of the two lists, so vehicles beyond the last record keep their values.
    for (std::size_t i = 0; i < cars.size() && i < all.size(); ++i)
        if (cars[i]) cars[i]->info = all[i];
}

void SaveLoadVehiclesData::reflect(engine::Reflect<SaveLoadVehiclesData>& r) {
    using Ref = engine::ComponentRef<SaveLoadVehiclesData>;
    // Neither instance nor vehiclesInfo is a member of the component, so both go through a getter
    // and a setter. Setting vehiclesInfo replaces the list but does not touch the vehicles.
    r.property<Ref>(
         "instance", [](const SaveLoadVehiclesData& s) { return instance(s.engine()); },
         [](SaveLoadVehiclesData& s, const Ref& value) { instance(s.engine()) = value; })
        .field("VehiclesParent", &SaveLoadVehiclesData::VehiclesParent)
        .property<std::vector<VehicleInfo>>(
            "vehiclesInfo", [](const SaveLoadVehiclesData& s) { return s.vehiclesInfo(); },
            [](SaveLoadVehiclesData& s, const std::vector<VehicleInfo>& records) { s.vehiclesInfo() = records; })
        .op("Load", &SaveLoadVehiclesData::Load)
        .op("Save", &SaveLoadVehiclesData::Save)
        .op("GetValuesFromScripts", &SaveLoadVehiclesData::GetValuesFromScripts)
        .op("SetValuesToScripts", &SaveLoadVehiclesData::SetValuesToScripts);
}

}  // namespace game
