// The level scene's vehicles beside the garage's records: for vehicle N, the drivable
// prefab the level scene places, the model it shows, and the garage's "Car N".
#pragma once
#include <string>
#include <vector>

#include "game/garage/vehicle_info.h"

namespace playable {

struct VehicleRow {
    std::string prefab;         // the drivable vehicle, as the level scene names it
    std::string name;           // that prefab's own name
    std::string model;          // the model prefab it carries
    std::string garageModel;    // the model the garage previews; empty when no "Car N"
    bool inGarage = false;
    game::VehicleInfo ratings;  // the garage's record
};

const std::vector<VehicleRow>& vehicleTable();
std::size_t garageCarCount();

}  // namespace playable
