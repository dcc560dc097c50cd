/*
 * Takes one JSON scenario from start to verdict. Settings, extra scenes, save files and prefs are
 * prepared in a temporary folder first, then the engine starts and the steps run in array order
 * until one reports a problem. An empty string means success between these functions; other text
 * is the failure, which gains its step number in runSteps and its FAIL line in
 * ScenarioRunner::run. Handlers are plain functions found in the shared table, so those that need
 * the run itself reach it through currentRun, set just while the steps execute. compareValue and
 * its helpers hold no state and judge values for expectations.
 */
#include "engine/core/scenario_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/scenario_core_steps.h"
#include "engine/core/scenario_steps.h"
#include "engine/core/scene_catalog.h"
#include "engine/core/scene_loader.h"
#include "engine/core/sqlite_prefs.h"
#include "engine/core/step_values.h"
#include "engine/core/temp_folder.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// References in steps resolve at once, in the open scene.
class ImmediateRefs : public FieldContext {
public:
    explicit ImmediateRefs(Engine& engine) : engine_(engine) {}
    Object* resolveObject(std::string_view path, Object*, std::string&) override { return engine_.find(path); }
    // Runs the fix inside the call, so its effect is in place before the handler's next statement.
    void defer(std::function<void()> fix) override { fix(); }

private:
    Engine& engine_;
};

// The kind is the key that has a handler in the chosen table; the remaining keys are its
// arguments. {"file": "a.dat", "exists": false} can match two expectation kinds and comes out as
// "file". Returns an empty string when no key is known.
std::string kindOf(const Json& step, bool expectation) {
    const ScenarioSteps& table = scenarioSteps();
    std::vector<std::string> kinds;
    for (auto& [key, value] : step.items())
        if (expectation ? table.expect(key) != nullptr : table.step(key) != nullptr) kinds.push_back(key);
    // "exists" is also the file expectation's flag: the other kind wins.
    if (kinds.size() > 1) std::erase(kinds, "exists");
    return kinds.empty() ? "" : kinds.front();
}

// Gathers 6 bits per character and emits a byte whenever 8 are waiting. "QQ==" gives 16 and 16, so
// the buffer is 1040 with 12 bits; shifting right by 4 yields 65, "A", and the 4 spare bits are
// dropped. Padding and line breaks are skipped wherever they stand; another character outside the
// alphabet fails the decode.
bool decodeBase64(const std::string& text, std::string& out) {
    static const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    out.clear();
    unsigned buffer = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=' || c == '\n' || c == '\r' || c == ' ') continue;
        auto at = kAlphabet.find(c);
        if (at == std::string::npos) return false;
        // Old bits run off the top of the unsigned buffer, which is well defined; at most 12 low
        // bits still matter.
        buffer = (buffer << 6) | static_cast<unsigned>(at);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    return true;
}

// One scenario in progress: the engine, the save folder, the log across restarts.
class Run {
public:
    Run(const Launcher& launcher, Launch launch, const ScenarioLimits& limits)
        : launcher_(launcher), launch_(std::move(launch)), limits_(limits) {}

    std::string start() {
        std::string error;
        engine_ = launcher_(launch_, error);
        return engine_ ? "" : "the game did not start: " + error;
    }

    // The order matters: the log lives in the engine, so its lines are copied before the reset,
    // and the old engine is destroyed before the launcher builds another on the same save folder.
    std::string restart() {
        keepLog();
        engine_.reset();
        return start();
    }

    Engine& engine() { return *engine_; }
    const fs::path& saveDir() const { return launch_.saveDir; }
    const ScenarioLimits& limits() const { return limits_; }
    // Lines from before each restart come first, so a log expectation sees the whole scenario and
    // not just the current engine's part.
    std::vector<std::string> allLog() {
        std::vector<std::string> lines = earlierLog_;
        lines.insert(lines.end(), engine_->log().lines().begin(), engine_->log().lines().end());
        return lines;
    }

private:
    void keepLog() { earlierLog_.insert(earlierLog_.end(), engine_->log().lines().begin(), engine_->log().lines().end()); }

    // Held by reference, so the launcher must outlive the run; the launch settings are a copy and
    // are reused unchanged at each restart.
    const Launcher& launcher_;
    Launch launch_;
    ScenarioLimits limits_;
    std::unique_ptr<Engine> engine_;
    std::vector<std::string> earlierLog_;
};

Run* currentRun = nullptr;   // for the restart and log kinds; scenarios run one at a time

// The top-level settings: scene, seed, fps, screen.
std::string readSettings(const Json& doc, Launch& launch) {
    // Each setting passes the present launch value as its default, so an absent key leaves that
    // value alone.
    StepValues v(doc);
    launch.scene = v.text("scene", launch.scene, "a scene name");
    launch.seed = static_cast<std::uint32_t>(v.whole("seed", launch.seed, 0, std::numeric_limits<std::uint32_t>::max(), "a seed"));
    launch.fps = static_cast<float>(v.number("fps", launch.fps, 1, 1000, "frames per second"));
    if (v.ok() && v.has("screen")) {
        const Json& screen = v.value("screen");
        if (!screen.is_array() || screen.size() != 2) return v.fail("screen", "[width, height]");
        // The pair is recast as an object so that StepValues can range-check each side by key and
        // name the one at fault.
        Json size{{"width", screen[0]}, {"height", screen[1]}};
        StepValues sides(size);
        launch.screen = {static_cast<int>(sides.whole("width", 16, 16384, "a width in pixels")),
                         static_cast<int>(sides.whole("height", 16, 16384, "a height in pixels"))};
        if (!sides.ok()) return "\"screen\": " + sides.problem();
    }
    return v.problem();
}

// A save-folder file as a scenario names it: "vehiclesInfo.dat" or, as the game joins the
// folder and the name, "/vehiclesInfo.dat"; both are the same file inside the folder.
fs::path inSaveFolder(const fs::path& saveDir, const std::string& name) {
    // Joining a path with an absolute one would discard saveDir, hence the leading slashes go:
    // "/a.dat" is cut at index 1. For an empty name or one of slashes alone the search gives npos,
    // and min turns that into the length, so substr returns an empty string and does not throw.
    return saveDir / name.substr(std::min(name.find_first_not_of('/'), name.size()));
}

std::string writeFiles(const Json& files, const fs::path& saveDir) {
    if (!files.is_object()) return "\"files\" must be an object of name -> {base64|text}";
    for (auto& [name, source] : files.items()) {
        // Refuses ".." anywhere in the name, even within a word such as "a..b".
        if (name.find("..") != std::string::npos) return "file name '" + clipped(name) + "' must stay inside the save folder";
        std::string bytes;
        if (source.is_object() && source.contains("base64") && source["base64"].is_string()) {
            if (!decodeBase64(source["base64"].get<std::string>(), bytes)) return "bad base64 for '" + name + "'";
        } else if (source.is_object() && source.contains("text") && source["text"].is_string()) {
            bytes = source["text"].get<std::string>();
        } else {
            return "file '" + name + "' needs {\"base64\": ...} or {\"text\": ...}";
        }
        std::error_code ignored;   // a folder that cannot be made fails the write below
        fs::path file = inSaveFolder(saveDir, name);
        fs::create_directories(file.parent_path(), ignored);
        // Binary mode keeps newline bytes unaltered on platforms that translate them in text mode.
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return "cannot write '" + name + "'";
    }
    return {};
}

std::string writePrefs(const Json& prefs, const fs::path& saveDir) {
    if (!prefs.is_object()) return "\"prefs\" must be an object of key -> value";
    // Declared before the store, so it is destroyed after it; echo is off to keep the store's
    // messages out of the scenario output.
    Log quiet;
    quiet.setEcho(false);
    auto store = SqlitePrefs::open((saveDir / "prefs.sqlite3").string(), quiet);
    if (!store) return "cannot open the preference store";
    for (auto& [key, value] : prefs.items()) {
        // Wraps the whole prefs object, not the single value, because the number is looked up and
        // reported by its key.
        StepValues v(prefs);
        if (value.is_string()) {
            store->setString(key, value.get<std::string>());
            continue;
        }
        // Anything that is not a text must be a whole number in the signed 32-bit range, so the
        // cast below loses nothing.
        auto number = v.whole(key, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                              "a whole number or a text");
        if (!v.ok()) return "\"prefs\": " + v.problem();
        store->setInt(key, static_cast<std::int32_t>(number));
    }
    return {};
}

// Stops at the first failing step and returns a message such as "step 3 (expect log): ...",
// counting steps from 0.
std::string runSteps(Run& run, const Json& steps) {
    if (!steps.is_array()) return "step - (steps): an array of steps, got " + jsonKind(steps);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Json& step = steps[i];
        std::string where = "step " + std::to_string(i);
        if (!step.is_object()) return where + ": expected an object";
        std::string kind = kindOf(step, false);
        if (kind.empty()) return where + ": unknown step " + excerpt(step);
        // Made anew for each step: a restart replaces the engine, and errors must not carry over.
        // After a restart step this object refers to the destroyed engine, so just its error list
        // is read below.
        ImmediateRefs refs(run.engine());
        // The lookup cannot be null here, since kindOf returns registered keys.
        std::string problem = (*scenarioSteps().step(kind))(step, run.engine(), refs);
        // A handler may report success although a reference failed to resolve; the first recorded
        // error then fails the step.
        if (problem.empty() && !refs.errors.empty()) problem = refs.errors.front();
        if (kind == "expect" && step["expect"].is_object()) kind += " " + kindOf(step["expect"], true);
        if (!problem.empty()) return where + " (" + kind + "): " + problem;
    }
    return {};
}

std::string expect(const Json& step, Engine& engine, FieldContext& refs) {
    const Json& e = step["expect"];
    if (!e.is_object()) return "an expectation object";
    std::string kind = kindOf(e, true);
    if (kind.empty()) return "a known expectation, got " + excerpt(e);
    return (*scenarioSteps().expect(kind))(e, engine, refs);
}

std::string expectLog(const Json& e, Engine&, FieldContext&) {
    StepValues v(e);
    std::string line = v.text("log", "a log line");
    // The default -1 marks an absent count, as a given one starts at 0. A count of 0 therefore
    // asserts that the line was never logged, while no count asks for at least one.
    auto want = v.whole("count", -1, 0, std::numeric_limits<int>::max(), "a whole number of times");
    if (!v.ok()) return v.problem();
    auto lines = currentRun->allLog();
    // Lines must match in full. One logged once before a restart and once after it counts as 2.
    auto seen = static_cast<int>(std::count(lines.begin(), lines.end(), line));
    if (want >= 0) {
        if (seen == want) return {};
        return "\"" + line + "\" logged " + std::to_string(want) + " time(s), got " + std::to_string(seen);
    }
    return seen > 0 ? "" : "\"" + line + "\" in the log, got " + (lines.empty() ? "an empty log" : "last \"" + lines.back() + "\"");
}

std::string expectFile(const Json& e, Engine&, FieldContext&) {
    StepValues v(e);
    std::string name = v.text("file", "a file name");
    bool want = v.flag("exists", true);
    if (!v.ok()) return v.problem();
    std::error_code ec;
    // The error_code form does not throw; a path that cannot be examined counts as absent.
    bool exists = fs::exists(inSaveFolder(currentRun->saveDir(), name), ec);
    if (exists == want) return {};
    return clipped(name) + (want ? " in the save folder, got none" : " absent, got the file");
}

}  // namespace

// Returns a reference, so the defaults need static storage. They also apply while the engine first
// starts, as currentRun is not yet set.
const ScenarioLimits& scenarioLimits() {
    static const ScenarioLimits kDefaults;
    return currentRun ? currentRun->limits() : kDefaults;
}

// The kinds are gathered in a separate table and merged with addDefaults, which leaves handlers a
// module registered earlier in place. The presence of "expect" shows that the merge has already
// happened.
void registerCoreScenarioSteps() {
    if (scenarioSteps().step("expect")) return;
    ScenarioSteps core;
    addEngineScenarioSteps(core);
    core.addStep("expect", expect);
    core.addStep("restart", [](const Json&, Engine&, FieldContext&) { return currentRun->restart(); });
    core.addExpect("log", expectLog);
    core.addExpect("file", expectFile);
    scenarioSteps().addDefaults(core);
}

bool ScenarioRunner::run(const fs::path& file, std::ostream& out) {
    std::string error;
    Json doc = readJsonFile(file, error);
    if (error.empty()) return run(doc, file, out);
    out << "FAIL " << file.string() << ": "
        << printable(std::string_view(error).substr(error.starts_with(file.string() + ": ") ? file.string().size() + 2 : 0)) << "\n";
    return false;
}

bool ScenarioRunner::run(const Json& doc, const fs::path& file, std::ostream& out) {
    registerCoreScenarioSteps();
    auto fail = [&](const std::string& why) {
        out << "FAIL " << file.string() << ": " << printable(why) << "\n";
        return false;
    };
    if (!doc.is_object() || !doc.contains("steps")) return fail("a scenario is an object with \"steps\"");
    // Declared before the Run below, so the engine is destroyed before this folder object.
    TempFolder save("curbside-scenario");
    if (save.path().empty()) return fail("cannot make a temporary save folder");

    Launch launch;
    launch.saveDir = save.path();
    launch.dataDir = dataDir_;
    // Setting the variable is enough to turn echo on; its value is not looked at.
    launch.echoLog = std::getenv("CURBSIDE_SCENARIO_LOG") != nullptr;
    if (auto problem = readSettings(doc, launch); !problem.empty()) return fail(problem);
    if (doc.contains("scenes")) {
        const Json& scenes = doc["scenes"];
        if (!scenes.is_object()) return fail("\"scenes\" must map scene names to files or scene objects");
        fs::path base = file.parent_path();
        for (auto& [name, value] : scenes.items())
            if (!value.is_string() && !value.is_object()) return fail("scene '" + clipped(name) + "' must be a file name or a scene object");
        // Captures copies, so the callback does not depend on the lifetime of the document. Values
        // were checked above, so one that is not a string is an object.
        launch.addScenes = [scenes, base](SceneCatalog& catalog) {
            for (auto& [name, value] : scenes.items()) {
                if (value.is_string()) catalog.addFile(name, base / value.get<std::string>());
                else catalog.addInline(name, value, base);
            }
        };
    }
    if (doc.contains("files")) {
        if (auto problem = writeFiles(doc["files"], save.path()); !problem.empty()) return fail(problem);
    }
    // Comes after the files, so a prefs.sqlite3 supplied there is opened and added to, not
    // overwritten.
    if (doc.contains("prefs")) {
        if (auto problem = writePrefs(doc["prefs"], save.path()); !problem.empty()) return fail(problem);
    }

    Run run(launcher_, launch, limits_);
    if (auto problem = run.start(); !problem.empty()) return fail(problem);
    currentRun = &run;
    std::string problem = runSteps(run, doc["steps"]);
    currentRun = nullptr;
    if (!problem.empty()) {
        // With echo on, the log is not printed a second time.
        if (!launch.echoLog) {
            // The last lines of the game's log say most about why.
            auto lines = run.allLog();
            // With 40 lines this starts at 25; with 15 or fewer it starts at 0, which also avoids
            // unsigned underflow.
            std::size_t from = lines.size() > 15 ? lines.size() - 15 : 0;
            for (std::size_t i = from; i < lines.size(); ++i) out << "  log: " << printable(lines[i]) << "\n";
        }
        return fail(problem);
    }
    out << "PASS " << file.string() << "\n";
    return true;
}

namespace {
// The game keeps its numbers as floats: 0.3 in a scenario means the float nearest 0.3.
bool sameNumber(const Json& actual, const Json& want) {
    double a = actual.get<double>(), w = want.get<double>();
    if (std::abs(a - w) < 1e-9) return true;
    // Casting a double beyond the float range is undefined, so both sizes are checked before the
    // casts.
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    // Two integers never take the float route: 16777216 and 16777217 would round to the same float
    // and pass as equal.
    bool floats = actual.is_number_float() || want.is_number_float();
    return floats && std::abs(a) <= kFloatMax && std::abs(w) <= kFloatMax && static_cast<float>(a) == static_cast<float>(w);
}

bool sameValue(const Json& actual, const Json& want);

// A record or an inline material is named as a scene file writes it: the keys it gives must
// match, the ones it leaves out keep whatever the game holds.
bool sameKeys(const Json& actual, const Json& want) {
    // A wanted key the actual value lacks is a mismatch; an empty object matches any object.
    for (auto& [key, value] : want.items())
        if (!actual.contains(key) || !sameValue(actual[key], value)) return false;
    return true;
}

// Colours and vectors compare element by element, each number as above.
bool sameValue(const Json& actual, const Json& want) {
    // Settles texts, booleans and nulls; what follows loosens the comparison for numbers and
    // containers.
    if (actual == want) return true;
    if (actual.is_number() && want.is_number()) return sameNumber(actual, want);
    if (actual.is_object() && want.is_object()) return sameKeys(actual, want);
    if (!actual.is_array() || !want.is_array() || actual.size() != want.size()) return false;
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (!sameValue(actual[i], want[i])) return false;
    return true;
}

// A colour or vector is near another when every element is within the tolerance.
bool nearValue(const Json& actual, const Json& want, double tol) {
    // The tolerance is inclusive and applies to each element, not to the distance: [0.1, 0.1] is
    // near [0, 0] with tol 0.1.
    if (actual.is_number() && want.is_number()) return std::abs(actual.get<double>() - want.get<double>()) <= tol;
    if (!actual.is_array() || !want.is_array() || actual.size() != want.size()) return false;
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (!nearValue(actual[i], want[i], tol)) return false;
    return true;
}
}  // namespace

// The first form present decides, in the order approx, gt/lt, equals; an "equals" beside "approx"
// is not consulted.
std::string compareValue(const Json& actual, const Json& e) {
    constexpr double kAny = std::numeric_limits<double>::max();
    StepValues v(e);
    if (v.has("approx")) {
        const Json& want = v.value("approx");
        if (!want.is_number() && !want.is_array()) v.fail("approx", "a number or an array of numbers");
        double tol = v.number("tol", 1e-4, 0, kAny, "a tolerance");
        if (!v.ok()) return v.problem();
        if (nearValue(actual, want, tol)) return {};
        return excerpt(want) + " +- " + std::to_string(tol) + ", got " + excerpt(actual);
    }
    if (v.has("gt") || v.has("lt")) {
        double above = v.number("gt", -kAny, -kAny, kAny, "a number");
        double below = v.number("lt", kAny, -kAny, kAny, "a number");
        if (!v.ok()) return v.problem();
        if (!actual.is_number()) return "a number, got " + excerpt(actual);
        double a = actual.get<double>();
        // Bounds are strict, and both must hold when both are given: gt 0 with lt 1 rejects 0 and
        // 1. The negated test also fails a NaN.
        if (v.has("gt") && !(a > above)) return "more than " + excerpt(v.value("gt")) + ", got " + excerpt(actual);
        if (v.has("lt") && !(a < below)) return "less than " + excerpt(v.value("lt")) + ", got " + excerpt(actual);
        return {};
    }
    if (!v.has("equals")) return "an expectation with equals, approx, gt or lt";
    const Json& want = v.value("equals");
    return sameValue(actual, want) ? "" : excerpt(want) + ", got " + excerpt(actual);
}

}  // namespace engine
