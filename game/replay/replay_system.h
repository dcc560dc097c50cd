// ReplaySystem: records every level run and plays replays back. A level scene's RunRecorder
// begins a run when the scene loads and ends it when the outcome is decided; in between
// this system keeps the length of every frame (at the input step), the drive input and
// gear of every physics step (as the vehicles' drive relay) and every press of the level's
// buttons (as the UI's press gate). Each run starts from a fresh random seed and fresh
// physics steps, so nothing before it leaves a trace in it.
//
// A replay armed with play() drives the next level run instead: the same seed, the same
// frame lengths (through the frame clock), the same drive steps and the same presses, while
// the viewer's own input is ignored and the level's buttons are the replay's alone. It runs
// on a copy of the preference store, so playing it changes no saved progress; a replay of
// another level or vehicle, or of the same made with other data, is refused at the start.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/vehicle/drive_relay.h"
#include "game/replay/replay_file.h"

namespace engine {
class Button;
}

namespace game {

class RunPlayback;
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
    struct Played {
        LevelManager::LevelStatus outcome = LevelManager::LevelStatus::Playing;
        float seconds = 0;
        bool asRecorded = false;   // the same outcome at the same time
    };

    explicit ReplaySystem(engine::Engine& engine);
    ~ReplaySystem() override;

    // The next level run plays `replay`; the caller then loads the level scene.
    void play(Replay replay);
    void beginRun(const RunStart& start);
    // The outcome came. True when it ended a recorded run, kept whole as the last run.
    bool endRun(LevelManager::LevelStatus outcome, float seconds);
    void abandonRun();   // left before the outcome: nothing is kept

    bool playing() const { return playback_ != nullptr; }
    const std::optional<Replay>& lastRun() const { return lastRun_; }
    const std::optional<Played>& played() const { return played_; }   // the last replay's result
    const std::string& refusal() const { return refusal_; }           // why the last replay did not play

    void input(engine::Engine& engine) override;
    void animate(engine::Engine& engine) override;
    void relay(engine::DriveStep& step) override;

private:
    void startRecording(const RunStart& start);
    bool startPlayback(const RunStart& start);
    std::string mismatch(const RunStart& start, const Replay& replay) const;
    void stopPlayback();
    bool admit(engine::Button& button);
    bool isLevelButton(const engine::Object& object) const;
    void pressRecorded();
    void attach(bool on);

    engine::Engine& engine_;
    std::unique_ptr<RunRecording> recording_;
    std::shared_ptr<RunPlayback> playback_;
    std::optional<Replay> armed_;
    std::unique_ptr<engine::Prefs> savedPrefs_;   // the player's store while a replay plays
    RunStart start_;
    Replay header_;                      // the recorded run's numbers, tape aside
    std::optional<Replay> lastRun_;
    std::optional<Played> played_;
    std::string refusal_;
    std::int64_t animatedFrame_ = 0;     // the last frame whose animate step ran
    bool pressing_ = false;              // the replay presses a button
};

}  // namespace game
