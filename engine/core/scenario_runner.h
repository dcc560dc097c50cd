// ScenarioRunner: runs scenario files (integration tests and acceptance checks) headless in
// a fresh temporary save folder, step by step, and prints PASS <file> or
// FAIL <file>: step <i> (<kind>): <what was expected>, got <what>.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/launch.h"
#include "engine/core/reflect.h"

namespace engine {

class Engine;

// Null when the engine could not start (the reason is in `error`).
using Launcher = std::function<std::unique_ptr<Engine>(const Launch& launch, std::string& error)>;

// How much one scenario may ask for.
struct ScenarioLimits {
    std::int64_t framesPerStep = 1000000;   // hours of play at 60 frames a second, never days
};

class ScenarioRunner {
public:
    ScenarioRunner(Launcher launcher, std::filesystem::path dataDir, ScenarioLimits limits = {})
        : launcher_(std::move(launcher)), dataDir_(std::move(dataDir)), limits_(limits) {}
    // Runs one file; prints its PASS/FAIL line to `out`. True when it passed.
    bool run(const std::filesystem::path& file, std::ostream& out);
    // The same for a scenario already read; `file` names it and anchors its relative paths.
    bool run(const Json& doc, const std::filesystem::path& file, std::ostream& out);

private:
    Launcher launcher_;
    std::filesystem::path dataDir_;
    ScenarioLimits limits_;
};

// The limits of the scenario running now (the defaults when none is).
const ScenarioLimits& scenarioLimits();

// Registers the engine-core step and expectation kinds (frames, advance, key, call, set,
// load, random, restart; text, active, visible, pref, field, log, exists, scene, timeScale,
// file, position, scale). Called by the runner; idempotent.
void registerCoreScenarioSteps();

// Compares a number or value with an expectation's equals / approx+tol / gt / lt. Empty
// when it holds, else "<expected>, got <actual>".
std::string compareValue(const Json& actual, const Json& expectation);

}  // namespace engine
