#include "game/replay/replay_system.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "engine/vehicle/vehicle_system.h"
#include "game/replay/run_recording.h"

namespace game {

ReplaySystem::ReplaySystem(engine::Engine& engine) : engine_(engine) {}

ReplaySystem::~ReplaySystem() { attach(false); }

void ReplaySystem::attach(bool on) {
    if (auto* vehicles = engine_.system<engine::VehicleSystem>(); vehicles && (on || vehicles->relay() == this))
        vehicles->setRelay(on ? this : nullptr);
    if (auto* ui = engine_.system<engine::UiSystem>()) {
        if (on) ui->setPressGate([this](engine::Button& button) { return admit(button); });
        else ui->setPressGate({});
    }
}

void ReplaySystem::beginRun(const RunStart& start) {
    start_ = start;
    header_ = Replay{};
    header_.level = start.level;
    header_.vehicle = start.vehicle;
    header_.levelHash = start.levelHash;
    header_.vehicleHash = start.vehicleHash;
    // The run's own seed and a fresh count of physics steps: what came before it (menus,
    // an earlier run) leaves no trace in it.
    header_.seed = engine_.random().draw();
    engine_.random().seed(header_.seed);
    header_.fixedDeltaTime = engine_.time().fixedDeltaTime;
    engine_.restartFixedSteps();
    recording_ = std::make_unique<RunRecording>(engine_.time().frameCount);
    attach(true);
}

std::optional<Replay> ReplaySystem::endRun(LevelManager::LevelStatus outcome, float seconds) {
    if (!recording_) return std::nullopt;
    attach(false);
    std::unique_ptr<RunRecording> recording = std::move(recording_);
    if (recording->full()) {
        engine_.log().write("This run was too long to keep as a replay");
        return std::nullopt;
    }
    Replay replay = header_;
    replay.outcome = outcome;
    replay.seconds = seconds;
    replay.tape = recording->takeTape();
    return replay;
}

void ReplaySystem::abandonRun() {
    attach(false);
    recording_.reset();
}

void ReplaySystem::input(engine::Engine& engine) {
    if (recording_) recording_->frame(engine.time().unscaledDeltaTime);
}

void ReplaySystem::animate(engine::Engine& engine) { animatedFrame_ = engine.time().frameCount; }

void ReplaySystem::relay(engine::DriveStep& step) {
    if (recording_) recording_->step(step);
}

// The level's buttons are the open scene's, less the viewer's own (cameras, leaving).
bool ReplaySystem::isLevelButton(const engine::Object& object) const {
    if (object.scene() != &engine_.scene()) return false;
    return std::none_of(start_.viewerButtons.begin(), start_.viewerButtons.end(), [&](const engine::ObjectRef& viewer) {
        const engine::Object* o = viewer.get();
        return o && (o == &object || object.isDescendantOf(*o));
    });
}

bool ReplaySystem::admit(engine::Button& button) {
    if (recording_ && isLevelButton(button.object())) {
        std::int64_t now = engine_.time().frameCount;
        recording_->press(button.object().path(), now, now == animatedFrame_);
    }
    return true;
}

}  // namespace game
