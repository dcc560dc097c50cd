/*
 * Moves the fork carriage from two kinds of input, a slider and a pair of flags, which update()
 * merges each frame. start() schedules the fitting of colliders, and setControls() shows or hides
 * the on-screen controls for both public wrappers.
 */
#include "game/level_objects/forklifter.h"

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/slider.h"

namespace game {

// The string must stay equal to the name that reflect() gives the method.
void Forklifter::start() { invoke("SetColliders", kCollidersDelay); }

void Forklifter::SetColliders() {
    auto* carriage = need(lifter, "lifter");
    if (!carriage) return;
    // Visits the direct children of the carriage; the carriage object itself gets no collider
    // here.
    for (const auto& part : carriage->children()) engine::BoxCollider::addFitted(*part);
}

float Forklifter::lever() {
    auto* slider = need(lifterSlider, "lifterSlider");
    // Zero lies between the two thresholds, so without a slider the up and down flags still work.
    return slider ? slider->value() : 0.0f;
}

void Forklifter::update() {
    auto* carriage = need(lifter, "lifter");
    if (!carriage) return;
    engine::Transform& t = carriage->transform();
    // Scaling by frame time keeps the pace independent of frame rate: at 0.2 the full travel of
    // 1.65 takes about 8.25 s.
    float step = speed * engine().time().deltaTime;
    float pull = lever();
    // Limits are tested before moving: from 0.998 a step of 0.004 ends at 1.002, and the next
    // frame refuses to rise.
    if ((pull < -kLeverThreshold || up) && t.localPosition().y < kTop) t.translate(t.up() * step);
    if ((pull > kLeverThreshold || down) && t.localPosition().y > kBottom) t.translate(t.up() * -step);
}

void Forklifter::setControls(bool shown) {
    if (auto* controls = need(forklifterControls, "forklifterControls")) controls->setActive(shown);
}

void Forklifter::ShowControls() { setControls(true); }
void Forklifter::HideControls() { setControls(false); }

void Forklifter::reflect(engine::Reflect<Forklifter>& r) {
    r.field("forklifterControls", &Forklifter::forklifterControls)
        .field("lifterSlider", &Forklifter::lifterSlider)
        .field("lifter", &Forklifter::lifter)
        .field("speed", &Forklifter::speed)
        .field("up", &Forklifter::up)
        .field("down", &Forklifter::down)
        .op("SetColliders", &Forklifter::SetColliders)
        .op("ShowControls", &Forklifter::ShowControls)
        .op("HideControls", &Forklifter::HideControls)
        .op("lifterMoveUp", &Forklifter::lifterMoveUp)
        .op("lifterMoveDown", &Forklifter::lifterMoveDown);
}

}  // namespace game
