// ChangeVehicleColor: the colour dialogue. A swatch repaints the vehicle shown in the
// vehicle panel with the swatch's own colour (not saved) and closes the dialogue.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace game {

class VehicleSelection;

class ChangeVehicleColor : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ChangeVehicleColor";

    engine::ComponentRef<VehicleSelection> vehicleSelection;
    engine::ObjectRef changeColorDialogue;

    void ShowChangeColorDialogue();
    void HideChangeColorDialogue();
    void ChangeColor(engine::Image* image);

    static void reflect(engine::Reflect<ChangeVehicleColor>& r);
};

}  // namespace game
