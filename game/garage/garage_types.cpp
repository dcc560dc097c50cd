/*
 * Adds the garage's component types to the engine's shared registry under one call,
 * registerGarageTypes(). Nothing else happens here: each type brings its own name and reflect()
 * function. A new garage component needs its header included above and its own add line in that
 * function.
 */
#include "game/garage/garage_types.h"

#include "engine/core/reflect.h"
#include "game/garage/change_vehicle_color.h"
#include "game/garage/game_economy.h"
#include "game/garage/garage_actions.h"
#include "game/garage/save_load_vehicles_data.h"
#include "game/garage/store_dialogue.h"
#include "game/garage/store_manager.h"
#include "game/garage/vehicle_data.h"
#include "game/garage/vehicle_detail.h"
#include "game/garage/vehicle_selection.h"
#include "game/garage/vehicle_unlock.h"
#include "game/garage/vehicle_upgrade.h"

namespace game {

void registerGarageTypes() {
    engine::Registry& r = engine::registry();
    r.add<GameEconomy>();
    r.add<VehicleData>();
    r.add<SaveLoadVehiclesData>();
    r.add<VehicleDetail>();
    r.add<VehicleSelection>();
    r.add<VehicleUnlock>();
    r.add<VehicleUpgrade>();
    r.add<ChangeVehicleColor>();
    r.add<StoreManager>();
    r.add<StoreDialogue>();
    r.add<GarageActions>();
}

}  // namespace game
