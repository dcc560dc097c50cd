/*
 * Collects the wheel colliders at start, then on each update either hides the sound or pushes the
 * body forward and shows it, depending on boosting.
 */
#include "game/level_objects/boost.h"

#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

namespace game {

void Boost::start() {
    // wcs is also a reflected field, so it is emptied first to count each wheel found here once.
    wcs.clear();
    for (auto* wheel : object().getComponentsInChildren<engine::WheelCollider>()) wcs.emplace_back(wheel);
    showSound(false);
}

void Boost::BoostFunction() {
    if (!boosting) {
        showSound(false);
        return;
    }
    auto* body = object().getComponent<engine::Rigidbody>();
    // With four wheels and a boostPower of 50 the calls add up to 200 m/s^2 for the frame.
    if (!body) reportMissing("Rigidbody");
    else
        for (std::size_t i = 0; i < wcs.size(); ++i) body->addAcceleration(transform().forward() * boostPower);
    showSound(true);
}

void Boost::showSound(bool shown) {
    if (auto* sound = need(audioObj, "audioObj")) sound->setActive(shown);
}

void Boost::reflect(engine::Reflect<Boost>& r) {
    r.field("boostPower", &Boost::boostPower)
        .field("boosting", &Boost::boosting)
        .field("audioObj", &Boost::audioObj)
        .field("wcs", &Boost::wcs)
        .op("BoostEnable", &Boost::BoostEnable)
        .op("BoostDisable", &Boost::BoostDisable)
        .op("BoostFunction", &Boost::BoostFunction);
}

}  // namespace game
