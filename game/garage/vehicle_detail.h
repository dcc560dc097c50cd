// VehicleDetail: the details area of the vehicle panel: picture, name, price, three rating
// rows, the lock overlay and the buy button (shown only when the cash is strictly above
// the price).
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/garage/game_economy.h"
#include "game/widgets/i_detail.h"

namespace game {

class VehicleData;

class VehicleDetail : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "VehicleDetail";

    engine::ComponentRef<GameEconomy> gameEconomy;
    engine::ComponentRef<engine::Image> VehicleDetailImage;   // all below optional
    engine::ComponentRef<iDetail> accelerationDetail;
    engine::ComponentRef<iDetail> speedDetail;
    engine::ComponentRef<iDetail> brakeDetail;
    engine::ComponentRef<engine::Text> VehicleNameText;
    engine::ComponentRef<engine::Text> VehiclePriceText;
    engine::ObjectRef BuyButton;
    engine::ObjectRef LockImage;

    void UpdateUI(VehicleData* vehicleData);

    static void reflect(engine::Reflect<VehicleDetail>& r);

private:
    bool affordable(int price);
};

}  // namespace game
