// GameOverStars: reveals one to three stars for a points value, each growing in after the
// one before, with a chime per star.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class AudioSource;
}

namespace game {

class GameOverStars : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "GameOverStars";

    engine::ObjectRef Star1;
    engine::ObjectRef Star2;
    engine::ObjectRef Star3;
    engine::ComponentRef<engine::AudioSource> StarSound;

    // 2 points: one star; 4 to 6: two; 8 and more: three; any other value: none.
    void ShowStars(int mValue);
    void PlaySound();

    static void reflect(engine::Reflect<GameOverStars>& r);

private:
    void growStar(const engine::ObjectRef& star, float delay);

    float animationSpeed = 0.3f;
};

}  // namespace game
