// libFuzzer target for the scenario runner. Each input is a scenario file run against a
// small data folder of its own, with the game's real launcher: it passes or fails with
// one PASS or FAIL line (after the log lines a failure shows), never a crash or a hang.
// Steps run at most a few hundred frames here, so slow inputs stay cheap.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "app/bootstrap.h"
#include "engine/core/scenario_runner.h"

namespace {

constexpr std::int64_t kFramesPerStep = 300;

void checkReport(const std::string& report) {
    std::istringstream lines(report);
    int verdicts = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("PASS ") || line.starts_with("FAIL ")) ++verdicts;
        else if (!line.starts_with("  log: ")) __builtin_trap();
    }
    if (verdicts != 1) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    curbside::registerAllTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    engine::Json doc = engine::parseJson(text, "scenario.json", error);
    if (!error.empty()) return 0;
    engine::ScenarioLimits limits;
    limits.framesPerStep = kFramesPerStep;
    engine::ScenarioRunner runner([](const engine::Launch& launch, std::string& problem) { return curbside::launchEngine(launch, problem); },
                                  CURBSIDE_FUZZ_DATA, limits);
    std::ostringstream report;
    runner.run(doc, CURBSIDE_FUZZ_DATA "/scenario.json", report);
    checkReport(report.str());
    return 0;
}
