// iCountAnimation: counts its label up from 0 to the number the label showed in the scene,
// at 1000 per second of real time (so it also counts while the game is paused), with a
// ticking sound. A sliding panel (iRectAnimation) asks for the count; when it ends the
// panel is told through its endedAnimation flag.
#pragma once
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace game {

class iCountAnimation : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "iCountAnimation";

    std::string originalText;   // the label's text when created
    float originalValue = 0;    // the number to count to
    float targetValue = 0;      // the number shown so far
    bool actNow = false;        // counting was asked for
    bool endedAnimation = false;

    void awake() override;
    void update() override;

    void GetNumber();   // reads the label's number, then shows "0"
    void Count();       // starts counting

    static void reflect(engine::Reflect<iCountAnimation>& r);

private:
    void finish();
    engine::ComponentRef<engine::Text> text;
    engine::ComponentRef<engine::AudioSource> countingAudioSource;
};

}  // namespace game
