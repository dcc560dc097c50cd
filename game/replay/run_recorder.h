// RunRecorder: the level scene's part in replays. When the scene loads (after GameManager
// has placed the level and the vehicle) it begins the run with the replay system, which
// records it or plays the replay armed for it; when the outcome is decided it ends it, and
// a recorded run kept whole becomes the last run, also written to the save folder as
// "replays/last.replay". The result panel's Replay button plays that run again.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace game {

class GameManager;
class ReplaySystem;

class RunRecorder : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "RunRecorder";

    engine::ComponentRef<GameManager> gameManager;
    std::vector<engine::ObjectRef> viewerButtons;   // cameras, leaving: the viewer's, never recorded

    bool replaying() const { return replaying_; }   // this run plays a replay
    void keepAsBest();   // the last run as this level's best run, "replays/level_<N>.replay"
    void Replay();       // plays the last run again

    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;

    static void reflect(engine::Reflect<RunRecorder>& r);

private:
    ReplaySystem* replays();

    bool running_ = false;
    bool replaying_ = false;
};

}  // namespace game
