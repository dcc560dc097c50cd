// ReplaySystem: the recorder of level runs. A level scene's RunRecorder begins a run when
// the scene loads and ends it when the outcome is decided; in between this system keeps
// the length of every frame (at the input step), the drive input and gear of every physics
// step (as the vehicles' drive relay) and every press of the level's buttons (as the UI's
// press gate), and the run starts from a fresh random seed and fresh physics steps.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/vehicle/drive_relay.h"
#include "game/replay/replay_file.h"

namespace engine {
class Button;
}

namespace game {

class RunRecording;

class ReplaySystem : public engine::System, public engine::DriveRelay {
public:
    struct RunStart {
        int level = 1;
        int vehicle = 1;
        std::uint64_t levelHash = 0;
        std::uint64_t vehicleHash = 0;
        std::vector<engine::ObjectRef> viewerButtons;   // the viewer's own: never recorded
    };

    explicit ReplaySystem(engine::Engine& engine);
    ~ReplaySystem() override;

    void beginRun(const RunStart& start);
    // The outcome came: the run as a replay, or nothing when it could not be kept whole.
    std::optional<Replay> endRun(LevelManager::LevelStatus outcome, float seconds);
    void abandonRun();   // left before the outcome: nothing is kept
    bool running() const { return recording_ != nullptr; }

    void input(engine::Engine& engine) override;
    void animate(engine::Engine& engine) override;
    void relay(engine::DriveStep& step) override;

private:
    bool admit(engine::Button& button);
    bool isLevelButton(const engine::Object& object) const;
    void attach(bool on);

    engine::Engine& engine_;
    std::unique_ptr<RunRecording> recording_;
    RunStart start_;
    Replay header_;                      // the run's numbers, tape aside
    std::int64_t animatedFrame_ = 0;     // the last frame whose animate step ran
};

}  // namespace game
