/*
 * Ties two HUD buttons to liftPosition, the state that decides which of them an entry shows and an
 * exit hides. offer shows a button and hooks its click to LiftUp or LiftDown; both go through
 * move, which takes the button away, starts the clip and stores the new position.
 */
#include "game/level_objects/vertical_lift.h"

#include "engine/core/object.h"
#include "engine/anim/animation.h"
#include "engine/physics/collider.h"
#include "game/level_objects/click_listener.h"

namespace game {

namespace {
// The numbers must stay equal to the LiftPosition values.
constexpr engine::EnumName kPositions[] = {{"Up", 0}, {"Down", 1}, {"Mid", 2}};
}

std::span<const engine::EnumName> enumNames(VerticalLift::LiftPosition) { return kPositions; }

// Up offers only the way down, Down only the way up, Mid both (up first).
void VerticalLift::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Car")) return;
    if (offersUp()) offer(liftUpButton, "liftUpButton", &VerticalLift::LiftUp);
    if (offersDown()) offer(liftDownButton, "liftDownButton", &VerticalLift::LiftDown);
}

void VerticalLift::onTriggerExit(engine::Collider& other) {
    if (!other.object().compareTag("Car")) return;
    // Tests the position at the time of leaving, not at entry. Entering at Mid offers both
    // buttons; after LiftUp the position is Up, so the exit skips the up button, which move
    // already withdrew, and withdraws the down button.
    if (offersUp()) withdraw(liftUpButton, "liftUpButton");
    if (offersDown()) withdraw(liftDownButton, "liftDownButton");
}

void VerticalLift::LiftUp() { move(liftUpButton, "liftUpButton", upAnimationClip, LiftPosition::Up); }
void VerticalLift::LiftDown() { move(liftDownButton, "liftDownButton", downAnimationClip, LiftPosition::Down); }

void VerticalLift::offer(engine::ComponentRef<engine::Button>& button, const char* field,
                         void (VerticalLift::*op)()) {
    auto* b = need(button, field);
    if (!b) return;
    b->object().setActive(true);
    addClickListener(*b, *this, op);
}

void VerticalLift::withdraw(engine::ComponentRef<engine::Button>& button, const char* field) {
    auto* b = need(button, field);
    if (!b) return;
    b->object().setActive(false);
    // Hiding alone would leave the listener in place, and the next offer would add a second one,
    // so one press would run the move twice. This clears every listener on the button, including
    // those added elsewhere.
    b->onClick.removeAllListeners();
}

void VerticalLift::move(engine::ComponentRef<engine::Button>& button, const char* field, const std::string& clip,
                        LiftPosition to) {
    withdraw(button, field);
    if (auto* animation = need(liftAnimation, "liftAnimation")) animation->play(clip);
    // Stored as soon as the clip is started, not when it ends, and also when liftAnimation is
    // unset.
    liftPosition = to;
}

void VerticalLift::reflect(engine::Reflect<VerticalLift>& r) {
    r.field("liftPosition", &VerticalLift::liftPosition)
        .field("liftUpButton", &VerticalLift::liftUpButton)
        .field("liftDownButton", &VerticalLift::liftDownButton)
        .field("liftAnimation", &VerticalLift::liftAnimation)
        .field("upAnimationClip", &VerticalLift::upAnimationClip)
        .field("downAnimationClip", &VerticalLift::downAnimationClip)
        .op("LiftUp", &VerticalLift::LiftUp)
        .op("LiftDown", &VerticalLift::LiftDown);
}

}  // namespace game
