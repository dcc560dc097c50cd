// VehicleData: a garage vehicle's record, its picture for the details panel and its paint
// material, whose colour the object named paintedBody wears. The paint lasts for the run
// (a scene reload shows it again) but is never saved.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/ui/sprite.h"
#include "game/garage/vehicle_info.h"

namespace game {

class VehicleData : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "VehicleData";

    engine::Sprite VehicleDetailImage;
    engine::Material bodyMaterial;
    VehicleInfo info;
    engine::ObjectRef paintedBody;   // optional: the object whose renderers wear the paint

    void awake() override;   // puts on this run's paint

    void ChangeColor(const glm::vec4& mColor);
    void UnlockVehicle();      // clears the lock, then saves the garage's file
    void SetUpgradeValues();   // one more upgrade, then saves the garage's file
    void setVehicleInfo(const VehicleInfo& value) { info = value; }
    VehicleInfo getVehicleInfo() const { return info; }

    static void reflect(engine::Reflect<VehicleData>& r);

private:
    void saveGarage();
    void paint(const glm::vec4& color);
};

}  // namespace game
