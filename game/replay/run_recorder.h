// RunRecorder: the level scene's part in replays. When the scene loads (after GameManager
// has placed the level and the vehicle) it begins the run with the replay system, which
// records it or plays the replay armed for it; when the outcome is decided it ends it, and
// a recorded run kept whole becomes the last run, also written to the save folder as
// "replays/last.replay". The result panel's Replay button plays that run again. While a
// run is recorded the driven car's track is kept too, for the ghost of a best run.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "game/replay/ghost_track.h"

namespace game {

class GameManager;
class LevelManager;
class ReplaySystem;

class RunRecorder : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "RunRecorder";

    engine::ComponentRef<GameManager> gameManager;
    std::vector<engine::ObjectRef> viewerButtons;   // cameras, leaving: the viewer's, never recorded

    bool replaying() const { return replaying_; }   // this run plays a replay
    // The last run as this level's best: its replay and its car's track for the ghost.
    void keepAsBest();
    void Replay();       // plays the last run again

    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;

    static void reflect(engine::Reflect<RunRecorder>& r);

private:
    ReplaySystem* replays();
    void trackCar(GameManager& gm, const LevelManager& level);

    bool running_ = false;
    bool replaying_ = false;
    GhostTrack track_;   // where the driven car went, for the ghost
};

}  // namespace game
