/*
 * Turns a value in 0..1 into a gear for the cars under control. Values arrive through setValue, a
 * direct write or a Scrollbar on the same object; each route ends in changed(), which shifts the
 * cars before it calls the listeners.
 */
#include "engine/vehicle/gear_selector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/vehicle/car_controller.h"
#include "engine/vehicle/vehicle_system.h"

namespace engine {

namespace {
// The UI's Scrollbar is another module's class: reached by name through the registry.
std::optional<float> scrollbarValue(const Object& object) {
    for (const auto& c : object.components()) {
        const TypeInfo* type = registry().typeOf(*c);
        if (!type || type->name != "Scrollbar") continue;
        Json v = readField(*c, "value");
        if (v.is_number()) return v.get<float>();
    }
    return std::nullopt;
}
}  // namespace

void GearSelector::setValue(float v) {
    if (!std::isfinite(v)) return;
    value = std::clamp(v, 0.0f, 1.0f);
    changed();
}

// lround takes halves away from zero, so 0.5 is already reverse while 0.49 is drive.
int GearSelector::gear() const { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f))); }

void GearSelector::update() {
    auto bar = scrollbarValue(object());
    // The bar counts only when its reading differs from the last update's, so a resting bar does
    // not overwrite a value written directly.
    if (bar && bar != lastBar_) value = std::clamp(*bar, 0.0f, 1.0f);
    lastBar_ = bar;
    if (value != applied_) changed();
}

void GearSelector::changed() {
    // Recorded before the listeners run, so the next update does not report the same change again.
    applied_ = value;
    if (auto* vehicles = engine().system<VehicleSystem>())
        for (CarController* car : vehicles->controllers())
            if (car->canControl) car->setDirection(gear());
    onValueChanged.invoke(Arg(value));
}

void GearSelector::reflect(Reflect<GearSelector>& r) {
    r.field("value", &GearSelector::value)
        .field("onValueChanged", &GearSelector::onValueChanged)
        .op("setValue", &GearSelector::setValue);
}

}  // namespace engine
