// curbside: the game's executable. See README.md for the commands.
#include <iostream>

#include "app/autopilot_run.h"
#include "app/bootstrap.h"
#include "app/choice_range.h"
#include "app/command_line.h"
#include "app/replay_run.h"
#include "app/version.h"
#include "app/window_run.h"
#include "engine/core/scenario_runner.h"
#include "engine/core/scene_catalog.h"
#include "engine/core/scene_loader.h"
#include "engine/platform/log_file.h"
#include "engine/platform/paths.h"

namespace {

using curbside::CommandLine;

// Frames of a headless run that names none.
constexpr int kDefaultHeadlessFrames = 600;

int runScenarios(const CommandLine& c, const std::filesystem::path& dataDir) {
    engine::ScenarioRunner runner(
        [](const engine::Launch& launch, std::string& error) { return curbside::launchEngine(launch, error); }, dataDir);
    bool allPassed = true;
    for (const std::string& file : c.scenarios) allPassed = runner.run(file, std::cout) && allPassed;
    return allPassed ? 0 : 1;
}

// The name a scene file gives itself: reloading that name must find the same file.
std::string sceneFileName(const std::string& file) {
    std::string error;
    engine::Json doc = engine::readJsonFile(file, error);
    // An empty name would pick the build's first scene instead of this file.
    if (doc.is_object() && doc.contains("name") && doc["name"].is_string() && !doc["name"].get_ref<const std::string&>().empty())
        return doc["name"].get<std::string>();
    return file;
}

// The choice holds for this run; the store keeps what the player chose in the game.
void applyChoices(const CommandLine& c, engine::Engine& engine) {
    if (c.level && *c.level != "all") engine.prefs().setIntForThisRun("Level", std::stoi(*c.level));
    if (c.vehicle) engine.prefs().setIntForThisRun("Vehicle", *c.vehicle);
}

// The log file of a game run: a line naming the build and its folders, then every line
// the engines log. Scenario runs keep none, as they keep no save folder: they are checks,
// and a check leaves nothing behind in the player's home.
std::unique_ptr<engine::LogFile> openLogFile(const engine::Launch& launch) {
    std::filesystem::path dir = engine::resolveStateDir();
    if (dir.empty()) return nullptr;
    std::string error;
    auto file = engine::LogFile::open(dir / "curbside.log", error);
    if (!file) {
        std::cerr << "curbside: " << error << "; logging to the terminal only\n";
        return nullptr;
    }
    file->write(std::string(curbside::versionLine()) + " started; data " + launch.dataDir.string() + ", saves " +
                launch.saveDir.string());
    return file;
}

int runGame(const CommandLine& c, const std::filesystem::path& dataDir) {
    engine::Launch launch = c.launch;
    launch.dataDir = dataDir;
    launch.saveDir = engine::resolveSaveDir(c.saveDir);
    auto logFile = openLogFile(launch);
    if (logFile) launch.logSink = [file = logFile.get()](std::string_view line) { file->write(line); };
    launch.screen = c.screenshot ? c.size : c.window;
    launch.headless = true;
    if (c.scene) launch.scene = *c.scene;
    // A chosen level or vehicle, or the autopilot, skips the menus: straight into the level.
    else if (!c.sceneFile && (c.level || c.vehicle || c.autopilot || c.replay)) launch.scene = "Game Play";
    if (c.sceneFile) {
        std::string file = *c.sceneFile;
        launch.scene = sceneFileName(file);
        launch.addScenes = [file, name = launch.scene](engine::SceneCatalog& catalog) { catalog.addFile(name, file); };
    }
    if (c.replay) return curbside::runReplay(c, launch);
    std::string refused = curbside::sceneOutOfBuild(c, launch);
    if (refused.empty() && ((c.level && *c.level != "all") || c.vehicle))
        refused = curbside::choiceOutOfRange(c, curbside::choiceRange(launch));
    if (!refused.empty()) {
        std::cerr << "curbside: " << refused << "\n" << c.usage;
        return 2;
    }
    // Headless or every level: the checking runs; otherwise the autopilot is a demo on screen.
    if (c.autopilot && ((c.headless && !c.screenshot) || (c.level && *c.level == "all")))
        return curbside::runAutopilot(c, launch);
    const bool windowed = !c.headless && !c.screenshot;
    launch.headless = !windowed;
    std::string error;
    auto engine = curbside::launchEngine(launch, error, [&](engine::Engine& e) { applyChoices(c, e); });
    if (!engine) {
        std::cerr << "curbside: " << error << "\n";
        if (logFile) logFile->write("curbside: " + error);
        return 2;
    }
    if (c.autopilot) curbside::attachAutopilot(*engine);
    if (c.screenshot) return curbside::takeScreenshot(*engine, c.frames.value_or(1), *c.screenshot, c.size);
    if (windowed) return curbside::runInWindow(*engine, {c.window, c.fullscreen, c.fpsCap, c.frames});
    int frames = c.frames.value_or(kDefaultHeadlessFrames);
    for (int i = 0; i < frames && !engine->quitRequested(); ++i) engine->frame();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    auto commandLine = curbside::parseCommandLine(argc, argv, exitCode);
    if (!commandLine) return exitCode;
    curbside::registerAllTypes();
    std::filesystem::path dataDir = engine::resolveDataDir(commandLine->dataDir, engine::runningExecutable(argv[0]));
    if (commandLine->scenarioMode) return runScenarios(*commandLine, dataDir);
    return runGame(*commandLine, dataDir);
}
