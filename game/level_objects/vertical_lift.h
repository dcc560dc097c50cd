// VerticalLift: a lift platform the player raises or lowers with two HUD buttons while a
// "Car" collider is on it. Entry offers the moves the lift's position allows; a press
// withdraws its own button and plays the move's clip; leaving withdraws what was offered.
#pragma once
#include <span>
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class Animation;
class Button;
}  // namespace engine

namespace game {

class VerticalLift : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "VerticalLift";
    enum class LiftPosition { Up = 0, Down = 1, Mid = 2 };

    LiftPosition liftPosition = LiftPosition::Up;
    engine::ComponentRef<engine::Button> liftUpButton;
    engine::ComponentRef<engine::Button> liftDownButton;
    engine::ComponentRef<engine::Animation> liftAnimation;
    std::string upAnimationClip;     // clip names on liftAnimation
    std::string downAnimationClip;

    void LiftUp();
    void LiftDown();

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void reflect(engine::Reflect<VerticalLift>& r);

private:
    bool offersUp() const { return liftPosition != LiftPosition::Up; }
    bool offersDown() const { return liftPosition != LiftPosition::Down; }
    void offer(engine::ComponentRef<engine::Button>& button, const char* field, void (VerticalLift::*move)());
    void withdraw(engine::ComponentRef<engine::Button>& button, const char* field);
    void move(engine::ComponentRef<engine::Button>& button, const char* field, const std::string& clip,
              LiftPosition to);
};

std::span<const engine::EnumName> enumNames(VerticalLift::LiftPosition);

}  // namespace game
