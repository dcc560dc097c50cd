// SaveLoadVehiclesData: keeps the garage's vehicle records in the vehicles file. Before its
// first frame it reads the file into the vehicles (the direct children of VehiclesParent,
// record i to child i), or writes the scene's records when there is no file. Purchases and
// upgrades save at once. A damaged file is set aside, the backup (else the scene's records)
// taken instead, and the file written anew.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/garage/vehicle_info.h"
#include "game/garage/vehicles_file_store.h"

namespace game {

class VehicleData;

class SaveLoadVehiclesData : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SaveLoadVehiclesData";
    static constexpr const char* kFileName = "vehiclesInfo.dat";

    // Class-wide, kept by the engine: one per run; never set or read.
    static engine::ComponentRef<SaveLoadVehiclesData>& instance(engine::Engine& engine);
    engine::ObjectRef VehiclesParent;
    // Class-wide: the records last read or written, kept for the whole run.
    std::vector<VehicleInfo>& vehiclesInfo() const;

    void start() override { Load(); }

    void Load();
    void Save();
    void GetValuesFromScripts();
    void SetValuesToScripts();

    static void reflect(engine::Reflect<SaveLoadVehiclesData>& r);

private:
    VehiclesFileStore store();
    std::vector<VehicleData*> vehicles();   // child i's data; null for a child without one
    void take(const std::vector<StoredVehicle>& records);
    void recover(VehiclesFileStore& store, const std::string& problem);
};

}  // namespace game
