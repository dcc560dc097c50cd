// GarageActions: the vehicle panel's buy and upgrade buttons act on whichever vehicle the
// panel shows, so one pair of buttons serves the whole garage. It also keeps the shown
// vehicle's upgrade count on screen.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "game/garage/vehicle_selection.h"
#include "game/garage/vehicle_unlock.h"
#include "game/garage/vehicle_upgrade.h"

namespace game {

class GarageActions : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "GarageActions";

    engine::ComponentRef<VehicleSelection> vehicleSelection;
    engine::ComponentRef<VehicleUnlock> vehicleUnlock;
    engine::ComponentRef<VehicleUpgrade> vehicleUpgrade;
    engine::ComponentRef<engine::Text> upgradesText;   // optional

    void update() override;
    void UnlockShown();    // asks to buy the shown vehicle (confirmation first)
    void UpgradeShown();   // asks to upgrade the shown vehicle (confirmation first)

    static std::string upgradesCaption(const VehicleData* shown);   // "UPGRADES 2/4", or "" for none

    static void reflect(engine::Reflect<GarageActions>& r);

private:
    VehicleData* shown();
};

}  // namespace game
