// iRectAnimation: a panel that slides in from off-screen to where the scene put it, at 4000
// units per second of real time (so it also slides while the game is paused). On arrival
// it starts the counter (iCountAnimation) it holds and waits for it; panels chained through
// playWhenThisEnds play one after another.
#pragma once
#include <span>

#include <glm/glm.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/rect_transform.h"

namespace game {

class iCountAnimation;

class iRectAnimation : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "iRectAnimation";
    enum class SlideFrom { Left, Right, Top, Buttom };

    SlideFrom slideFrom = SlideFrom::Left;
    bool actWhenEnabled = false;   // slide in again each time it is enabled
    bool playSound = false;
    bool actNow = false;           // sliding was asked for
    bool endedAnimation = false;   // arrived, and its counter (if any) finished
    engine::ComponentRef<iRectAnimation> playWhenThisEnds;   // may be empty

    void awake() override;
    void onEnable() override;
    void update() override;

    void SetOffset();   // moves the panel off-screen on its side
    void Animate();     // starts sliding in

    static void reflect(engine::Reflect<iRectAnimation>& r);

private:
    bool mayPlay() const;
    void arrive(engine::RectTransform& rect);
    iCountAnimation* counter() const;

    engine::ComponentRef<engine::RectTransform> getRect;
    glm::vec2 originalPosition{0};
    engine::ComponentRef<engine::AudioSource> slidingAudioSource;
};

std::span<const engine::EnumName> enumNames(iRectAnimation::SlideFrom);

}  // namespace game
