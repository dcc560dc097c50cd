/*
 * Turns argv into a CommandLine, or into an exit code with the text already printed.
 * parseCommandLine describes the options to CLI11, which converts and stores the values; validate
 * then checks ranges and which options go together, and parseSize reads the two sizes. Later code
 * relies on these checks: a level is either "all" or a whole number from 1, so it is converted
 * elsewhere without a guard.
 */
#include "app/command_line.h"

#include <iostream>

#include <CLI/CLI.hpp>

#include "app/version.h"

namespace curbside {

namespace {

// "1280x720" -> {1280, 720}; both sides 16..16384.
std::string parseSize(const std::string& text, glm::ivec2& out) {
    // The first x splits the text: in "1280x720" it is at index 4, with "1280" before it and "720"
    // after it.
    auto x = text.find('x');
    if (x == std::string::npos) return "a size is WIDTHxHEIGHT, got '" + text + "'";
    try {
        // stoi stops quietly at the first character it cannot use, so the characters used are
        // compared with the length of each side. In "1280x720p" the height uses 3 of its 4
        // characters and is refused.
        std::size_t usedW = 0, usedH = 0;
        int w = std::stoi(text.substr(0, x), &usedW);
        int h = std::stoi(text.substr(x + 1), &usedH);
        if (usedW != x || usedH != text.size() - x - 1 || w < 16 || h < 16 || w > 16384 || h > 16384)
            return "a size is WIDTHxHEIGHT between 16 and 16384, got '" + text + "'";
        // Written only once both sides have passed, so a refused size leaves the caller's value as
        // it was.
        out = {w, h};
        return {};
    } catch (const std::exception&) {
        // stoi throws when a side has no number, as in "x720", or one too large for an int.
        return "a size is WIDTHxHEIGHT, got '" + text + "'";
    }
}

// Returns the first problem found, or an empty string when the choices hold together.
std::string validate(const CommandLine& c) {
    if (c.level && *c.level != "all") {
        try {
            std::size_t used = 0;
            int n = std::stoi(*c.level, &used);
            // "12a" uses 2 of its 3 characters and "0" is below 1, so both are refused.
            if (used != c.level->size() || n < 1) return "--level takes a level number from 1 (or 'all'), got '" + *c.level + "'";
        } catch (const std::exception&) {
            return "--level takes a level number from 1 (or 'all'), got '" + *c.level + "'";
        }
    }
    if (c.level && *c.level == "all" && !c.autopilot) return "--level all needs --autopilot";
    if (c.vehicle && *c.vehicle < 1) return "--vehicle takes a vehicle number from 1";
    // An empty scene name would later be taken as no choice, and launchEngine would open the
    // build's first scene.
    if (c.scene && c.scene->empty()) return "--scene takes a scene name";
    if (c.sceneFile && c.sceneFile->empty()) return "--scene-file takes a file name";
    if (c.scene && c.sceneFile) return "--scene and --scene-file cannot be used together";
    if (c.frames && *c.frames < 0) return "--frames takes a number of frames from 0";
    // Written as what holds, so "nan" (which compares false both ways) is refused too.
    if (!(c.launch.fps >= 1 && c.launch.fps <= 1000)) return "--fps takes frames per second between 1 and 1000";
    if (c.fpsCap < 0 || c.fpsCap > 1000) return "--fps-cap takes frames per second between 0 (no cap) and 1000";
    if (c.scenarioMode && c.scenarios.empty()) return "scenario needs at least one file";
    // runAutopilot writes the same file after each level, so with "all" each replay would replace
    // the one before; a numbered level is required.
    if (c.record && !(c.headless && c.autopilot && c.level && *c.level != "all"))
        return "--record needs --headless --autopilot --level N";
    if (c.replay && (c.autopilot || c.level || c.vehicle || c.scene || c.sceneFile || c.screenshot || c.scenarioMode))
        return "--replay plays the replay's own level and vehicle: no --level, --vehicle, --autopilot, --scene or --screenshot with it";
    return {};
}

}  // namespace

std::optional<CommandLine> parseCommandLine(int argc, char** argv, int& exitCode) {
    CommandLine c;
    CLI::App app{"Curbside: a 3D car-parking game"};
    app.set_help_flag("-h,--help", "Print this help and exit");
    app.set_version_flag("--version", versionLine(), "Print the version and exit");
    // Kept as text until parsing is over, for parseSize to read. Left empty, they leave the
    // default sizes in place.
    std::string size, window;
    // CLI11 keeps references to these variables and fills them during parse, so they must live
    // until then. An optional stays empty when its option is not given, which is how later code
    // tells a choice from a default.
    app.add_flag("--headless", c.headless, "Run without a window or GPU");
    app.add_option("--frames", c.frames, "Run this many frames, then exit");
    app.add_option("--data", c.dataDir, "Asset folder (default: the installed data, else assets/ of the build)");
    app.add_option("--save-dir", c.saveDir, "Save folder (default: $CURBSIDE_SAVE_DIR, else $XDG_DATA_HOME/curbside, else ~/.local/share/curbside)");
    app.add_option("--seed", c.launch.seed, "Random seed");
    app.add_option("--fps", c.launch.fps, "Frame rate of headless runs");
    app.add_option("--scene", c.scene, "Open this scene of the build instead of the first");
    app.add_option("--scene-file", c.sceneFile, "Open this scene file instead of the first scene");
    app.add_option("--level", c.level, "Level number to play (or 'all' with --autopilot)");
    app.add_option("--vehicle", c.vehicle, "Vehicle number to drive");
    app.add_flag("--autopilot", c.autopilot, "Drive the level along its solution path");
    app.add_option("--record", c.record, "With --headless --autopilot --level N: write the run as this replay file");
    app.add_option("--replay", c.replay, "Play this replay file (headless: print its outcome line)");
    app.add_option("--screenshot", c.screenshot, "Render offscreen after --frames frames and write this PNG");
    app.add_option("--size", size, "Screenshot size WIDTHxHEIGHT (default 1280x720)");
    app.add_option("--window", window, "Window size WIDTHxHEIGHT (default 1280x720)");
    app.add_flag("--fullscreen", c.fullscreen, "Start full screen");
    app.add_option("--fps-cap", c.fpsCap, "Frames per second of a window without vsync (default 60, 0: no cap)");
    CLI::App* scenario = app.add_subcommand("scenario", "Run scenario files headless; a PASS/FAIL line per file");
    scenario->add_option("files", c.scenarios, "Scenario files")->required();
    scenario->fallthrough();   // the options may follow the files too

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::CallForVersion&) {
        std::cout << versionLine() << "\n";
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        // The help and version exceptions derive from ParseError, so they have to be caught above
        // this handler; otherwise --help would end with exit code 2.
        std::cerr << "curbside: " << e.what() << "\n" << app.help();
        exitCode = 2;
        return std::nullopt;
    }
    // Has to be set before validate, which reads it.
    c.scenarioMode = scenario->parsed();
    c.usage = app.help();
    std::string problem = validate(c);
    // Each size is read only while no problem has been found, so one message is printed even if
    // several options are wrong.
    if (problem.empty() && !size.empty()) problem = parseSize(size, c.size);
    if (problem.empty() && !window.empty()) problem = parseSize(window, c.window);
    if (!problem.empty()) {
        std::cerr << "curbside: " << problem << "\n" << c.usage;
        exitCode = 2;
        return std::nullopt;
    }
    return c;
}

}  // namespace curbside
