/*
 * Carries each level run either as a recording or as a playback, through the same two hooks: the
 * vehicles' drive relay and the UI's press gate. play() arms a replay on a scratch copy of the
 * preferences, beginRun() takes it or starts recording, and endRun() or abandonRun() takes the
 * hooks off again. Whether recording_ or playback_ is set decides what the input step, the relay
 * and the gate do. While savedPrefs_ is set the engine works on the scratch copy, and
 * stopPlayback() has to hand the player's store back.
 */
#include "game/replay/replay_system.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "engine/vehicle/vehicle_system.h"
#include "game/replay/run_playback.h"
#include "game/replay/run_recording.h"

namespace game {

namespace {
// A copy of the store to play a replay on: the player's progress stays as it was.
std::unique_ptr<engine::Prefs> scratchCopy(const engine::Prefs& prefs) {
    auto copy = std::make_unique<engine::MemoryPrefs>();
    for (const auto& [key, value] : prefs.entries()) {
        // std::get throws on anything but a string, so a third kind of preference value would need
        // its own branch here.
        if (const auto* number = std::get_if<std::int32_t>(&value)) copy->setInt(key, *number);
        else copy->setString(key, std::get<std::string>(value));
    }
    return copy;
}

std::string describeRun(LevelManager::LevelStatus outcome, float seconds) {
    for (const auto& e : enumNames(outcome))
        if (e.value == static_cast<int>(outcome)) return std::string(e.name) + " in " + std::to_string(seconds) + " s";
    return "?";
}
}  // namespace

ReplaySystem::ReplaySystem(engine::Engine& engine) : engine_(engine) {}

ReplaySystem::~ReplaySystem() { attach(false); }

void ReplaySystem::attach(bool on) {
    // When detaching, the relay is cleared only if it is still this system, so another relay set
    // in the meantime stays in place.
    if (auto* vehicles = engine_.system<engine::VehicleSystem>(); vehicles && (on || vehicles->relay() == this))
        vehicles->setRelay(on ? this : nullptr);
    if (auto* ui = engine_.system<engine::UiSystem>()) {
        if (on) ui->setPressGate([this](engine::Button& button) { return admit(button); });
        else ui->setPressGate({});
    }
}

void ReplaySystem::play(Replay replay) {
    // Only the first call swaps the store. A second play() before the run would otherwise put the
    // scratch copy in savedPrefs_ and lose the player's own. The two numbers below go to the
    // scratch copy.
    if (!savedPrefs_) savedPrefs_ = engine_.setPrefs(scratchCopy(engine_.prefs()));
    engine_.prefs().setInt("Level", replay.level);
    engine_.prefs().setInt("Vehicle", replay.vehicle);
    armed_ = std::move(replay);
    refusal_.clear();
    played_.reset();
}

void ReplaySystem::beginRun(const RunStart& start) {
    start_ = start;
    recording_.reset();
    // A refused replay falls through to recording, so the run then belongs to the player and is
    // kept like any other.
    if (!(armed_ && startPlayback(start))) startRecording(start);
    // A fresh count of physics steps: no part-step carried over from the menus or an earlier run.
    engine_.restartFixedSteps();
    attach(true);
}

void ReplaySystem::startRecording(const RunStart& start) {
    header_ = Replay{};
    header_.level = start.level;
    header_.vehicle = start.vehicle;
    header_.levelHash = start.levelHash;
    header_.vehicleHash = start.vehicleHash;
    // The generator is seeded again with a number it has just drawn. Its state at this point is
    // not stored, but the seed is, so a playback can start from the same place.
    header_.seed = engine_.random().draw();
    engine_.random().seed(header_.seed);
    header_.fixedDeltaTime = engine_.time().fixedDeltaTime;
    recording_ = std::make_unique<RunRecording>(engine_.time().frameCount);
}

// An empty string means the replay fits. The numbers are compared before the hashes, so a replay
// of level 3 begun on level 5 gives "it is of level 3, not 5" and not a message about other data.
std::string ReplaySystem::mismatch(const RunStart& start, const Replay& replay) const {
    if (start.level != replay.level) return "it is of level " + std::to_string(replay.level) + ", not " + std::to_string(start.level);
    if (start.vehicle != replay.vehicle)
        return "it is of vehicle " + std::to_string(replay.vehicle) + ", not " + std::to_string(start.vehicle);
    if (start.levelHash != replay.levelHash) return "it was made with other data for level " + std::to_string(replay.level);
    if (start.vehicleHash != replay.vehicleHash)
        return "it was made with other data for vehicle " + std::to_string(replay.vehicle);
    return {};
}

bool ReplaySystem::startPlayback(const RunStart& start) {
    // Taken out of armed_ before the check, so an armed replay gets one run, whether it is refused
    // or played.
    Replay replay = std::move(*armed_);
    armed_.reset();
    refusal_ = mismatch(start, replay);
    if (!refusal_.empty()) {
        engine_.log().write("Replay refused: " + refusal_);
        stopPlayback();
        return false;
    }
    engine_.random().seed(replay.seed);
    engine_.time().setFixedDeltaTime(replay.fixedDeltaTime);
    playback_ = std::make_shared<RunPlayback>(std::move(replay), engine_.time().frameCount);
    engine_.frameClock().setSchedule(playback_);
    return true;
}

// The player's own store back, the clock live again.
void ReplaySystem::stopPlayback() {
    if (playback_) engine_.frameClock().setSchedule(nullptr);
    playback_.reset();
    // The move leaves savedPrefs_ empty, so a further call changes nothing and the next play()
    // makes a new scratch copy.
    if (savedPrefs_) engine_.setPrefs(std::move(savedPrefs_));
}

bool ReplaySystem::endRun(LevelManager::LevelStatus outcome, float seconds) {
    attach(false);
    if (playback_) {
        const Replay& replay = playback_->replay();
        // The times must be exactly equal. The log prints six decimals, so two times that differ
        // by less can look the same in the drift message.
        played_ = Played{outcome, seconds, outcome == replay.outcome && seconds == replay.seconds};
        if (played_->asRecorded) engine_.log().write("The replay came out as recorded: " + describeRun(outcome, seconds));
        else
            engine_.log().write("The replay drifted: recorded " + describeRun(replay.outcome, replay.seconds) + ", played " +
                                describeRun(outcome, seconds));
        // `replay` refers into playback_, so this has to come after the messages that read it.
        stopPlayback();
        return false;
    }
    if (!recording_) return false;
    // Moving it out leaves recording_ empty, so later frames, steps and presses add nothing to the
    // finished run, even when it is too long to keep.
    std::unique_ptr<RunRecording> recording = std::move(recording_);
    if (recording->full()) {
        engine_.log().write("This run was too long to keep as a replay");
        return false;
    }
    Replay replay = header_;
    replay.outcome = outcome;
    replay.seconds = seconds;
    replay.tape = recording->takeTape();
    lastRun_ = std::move(replay);
    return true;
}

void ReplaySystem::abandonRun() {
    attach(false);
    recording_.reset();
    stopPlayback();
}

void ReplaySystem::input(engine::Engine& engine) {
    if (recording_) recording_->frame(engine.time().unscaledDeltaTime);
    if (playback_) pressRecorded();
}

void ReplaySystem::pressRecorded() {
    for (const std::string& path : playback_->pressesIn(engine_.time().frameCount)) {
        engine::Object* object = engine_.find(path);
        auto* button = object ? object->getComponent<engine::Button>() : nullptr;
        // During a playback admit() turns away the level's buttons unless this is set, which
        // leaves them to the replay's own presses.
        pressing_ = true;
        bool pressed = button && button->press();
        pressing_ = false;
        if (!pressed) engine_.log().write("The replay could not press '" + path + "'");
    }
}

// Lets admit() place a press in time: one made in frame 120 after this step has run is filed under
// the next frame, one made before it under 120 itself.
void ReplaySystem::animate(engine::Engine& engine) { animatedFrame_ = engine.time().frameCount; }

void ReplaySystem::relay(engine::DriveStep& step) {
    if (recording_) recording_->step(step);
    else if (playback_) step = playback_->nextStep();
}

// The level's buttons are the open scene's, less the viewer's own (cameras, leaving).
bool ReplaySystem::isLevelButton(const engine::Object& object) const {
    if (object.scene() != &engine_.scene()) return false;
    // A viewer button covers everything below it in the scene as well. An empty reference matches
    // nothing.
    return std::none_of(start_.viewerButtons.begin(), start_.viewerButtons.end(), [&](const engine::ObjectRef& viewer) {
        const engine::Object* o = viewer.get();
        return o && (o == &object || object.isDescendantOf(*o));
    });
}

bool ReplaySystem::admit(engine::Button& button) {
    if (!isLevelButton(button.object())) return true;
    if (playback_) return pressing_;
    if (recording_) {
        std::int64_t now = engine_.time().frameCount;
        recording_->press(button.object().path(), now, now == animatedFrame_);
    }
    return true;
}

}  // namespace game
