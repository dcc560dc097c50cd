// RotatingDisc: a turntable. Rotate takes the player's vehicle out of the player's hands
// (its controller stops running), parents it to the disc and plays "Disc Rotation"; Stop,
// usually the clip's closing event, gives the controller back. The vehicle stays parented.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class Animation;
}

namespace game {

class GameManager;

class RotatingDisc : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "RotatingDisc";
    static constexpr const char* kClip = "Disc Rotation";

    engine::ComponentRef<GameManager> gameManager;
    engine::ComponentRef<engine::Animation> animation;

    void Rotate();
    void Stop();

    static void reflect(engine::Reflect<RotatingDisc>& r);

private:
    engine::Behaviour* playerController();
};

}  // namespace game
