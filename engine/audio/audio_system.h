// AudioSystem: an engine's sound output over frames. With a device open, the device's
// thread pulls the mix in real time. Without one (headless runs, or no device could
// open) each frame mixes its own length of sound and drops it, so clips still end on time
// and isPlaying stays honest and repeatable. While the engine is suspended the listener is
// paused; the pause the game had is given back when it resumes.
#pragma once
#include <vector>

#include "engine/core/engine.h"

namespace engine {

class AudioSystem : public System {
public:
    // Opens the device unless the engine is headless; a failure leaves it silent.
    explicit AudioSystem(Engine& engine);
    void animate(Engine& engine) override;
    void suspensionChanged(Engine& engine, bool suspended) override;

private:
    bool pausedBeforeSuspension_ = false;
    std::vector<float> scratch_;
    double owed_ = 0;   // frames of sound not yet mixed
};

}  // namespace engine
