/*
 * Names the five control slots for the reflection system; DriveInput::read takes a slot left empty
 * as no input.
 */
#include "engine/vehicle/mobile_inputs.h"

#include "engine/core/object.h"

namespace engine {

void MobileInputs::reflect(Reflect<MobileInputs>& r) {
    r.field("gas", &MobileInputs::gas)
        .field("brake", &MobileInputs::brake)
        .field("left", &MobileInputs::left)
        .field("right", &MobileInputs::right)
        .field("steeringWheel", &MobileInputs::steeringWheel);
}

}  // namespace engine
