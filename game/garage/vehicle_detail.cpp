/*
 * Copies one vehicle's record onto the widgets of the details area. UpdateUI() does the whole
 * refresh through small helpers that skip a widget the scene has not set. It does not watch the
 * record or the cash, so it must be called again after either changes.
 */
#include "game/garage/vehicle_detail.h"

#include <string>

#include "game/garage/vehicle_data.h"

namespace game {

namespace {
void rate(const engine::ComponentRef<iDetail>& row, float value) {
    if (auto* r = row.get()) r->SetValue(value);
}
void setText(const engine::ComponentRef<engine::Text>& label, std::string text) {
    if (auto* t = label.get()) t->text = std::move(text);
}
void setShown(const engine::ObjectRef& object, bool shown) {
    if (auto* o = object.get()) o->setActive(shown);
}
}  // namespace

bool VehicleDetail::affordable(int price) {
    auto* economy = need(gameEconomy, "gameEconomy");
    // Strictly below: a price of 500 with 500 cash gives false, with 501 it gives true. A missing
    // economy also counts as not affordable.
    return economy && price < economy->Earning;
}

void VehicleDetail::UpdateUI(VehicleData* vehicleData) {
    // With no vehicle the panel keeps what it showed before.
    if (!vehicleData) return;
    const VehicleInfo& info = vehicleData->info;
    if (auto* image = VehicleDetailImage.get()) image->sprite = vehicleData->VehicleDetailImage;
    rate(accelerationDetail, info.AccelerationValue);
    rate(speedDetail, info.TopSpeedValue);
    rate(brakeDetail, info.BrakingValue);
    setText(VehicleNameText, info.VehicleName);
    setShown(LockImage, info.VehicleLocked);
    // The button is tested first so that a panel without one does not look up the economy. For an
    // unlocked vehicle the && stops early and the button is hidden whatever the cash.
    if (BuyButton.get()) setShown(BuyButton, info.VehicleLocked && affordable(info.Price));
    setText(VehiclePriceText, std::to_string(info.Price));
}

void VehicleDetail::reflect(engine::Reflect<VehicleDetail>& r) {
    r.field("gameEconomy", &VehicleDetail::gameEconomy)
        .field("VehicleDetailImage", &VehicleDetail::VehicleDetailImage)
        .field("accelerationDetail", &VehicleDetail::accelerationDetail)
        .field("speedDetail", &VehicleDetail::speedDetail)
        .field("brakeDetail", &VehicleDetail::brakeDetail)
        .field("VehicleNameText", &VehicleDetail::VehicleNameText)
        .field("VehiclePriceText", &VehicleDetail::VehiclePriceText)
        .field("BuyButton", &VehicleDetail::BuyButton)
        .field("LockImage", &VehicleDetail::LockImage)
        .op("UpdateUI", &VehicleDetail::UpdateUI);
}

}  // namespace game
