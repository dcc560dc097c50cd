// Bad data files against the whole program: each ends with one clear line and exit status
// 2 (a scene) or a FAIL line and status 1 (a scenario), never a crash or a hang.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "run_curbside.h"

namespace {
namespace fs = std::filesystem;
using cli_support::curbside;
using cli_support::Outcome;
using BadDataTest = cli_support::RunFolder;

// A hang must fail the test, not stall the suite.
const std::string kGuard = "timeout 60 ";

// Checks both sides of a clean end: the status and the expected text must be there, and the two
// phrases that sanitizer reports carry must not. The checks are EXPECTs, so one bad case in a
// table does not stop the cases after it, and `what` tells which case failed.
void expectCleanFailure(const Outcome& run, int status, const std::string& expected, const std::string& what) {
    EXPECT_EQ(run.status, status) << what << ":\n" << run.output;
    EXPECT_NE(run.output.find(expected), std::string::npos) << what << ": wanted '" << expected << "' in\n" << run.output;
    // A sanitizer report has to be looked for in the output. The undefined behaviour sanitizer by
    // default prints its "runtime error" line and lets the program go on, so the run could still
    // end with the expected status.
    EXPECT_EQ(run.output.find("Sanitizer"), std::string::npos) << what;
    EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << what;
}

// nested(3) gives "[[[]]]", which is valid JSON, so a refusal can only be about depth or type and
// not about syntax. The depth must not be negative: the cast would turn it into a huge length.
std::string nested(int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); }

// The body is pasted in raw after the name and its comma, so it must hold at least one key with
// its value and no trailing comma. The object is the first in the list, which is why the expected
// messages speak of objects[0].
std::string oneObject(const std::string& body) { return R"({ "name": "S", "objects": [ { "name": "A", )" + body + " } ] }"; }

// The value is raw JSON, not a quoted text, so that a case can put arrays where the field wants a
// name.
std::string textAlignment(const std::string& value) {
    return oneObject(R"("components": [ { "type": "Text", "alignment": )" + value + " } ]");
}

// Each file includes the next one twice: 2^24 objects at the bottom, in a few hundred bytes.
void writeFanOut(const fs::path& folder) {
    // fan_0 is read once, fan_1 twice, fan_2 four times, and so on down to the leaf at 2^24 =
    // 16,777,216 times. That is far beyond the 50000 the expected message names, while the chain
    // is just 24 files deep.
    constexpr int kLevels = 24;
    for (int i = 0; i < kLevels; ++i) {
        std::string next = "fan_" + std::to_string(i + 1) + ".json";
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before the program is started.
        std::ofstream(folder / ("fan_" + std::to_string(i) + ".json"))
            << R"({ "objects": [ { "include": ")" << next << R"(" }, { "include": ")" << next << R"(" } ] })";
    }
    // The loop ends with fan_23, which names fan_24. Without this leaf the lowest includes would
    // point at a missing file, another fault than the one under test.
    std::ofstream(folder / ("fan_" + std::to_string(kLevels) + ".json")) << R"({ "objects": [ { "name": "Leaf" } ] })";
}

// Files each holding an object whose child includes the next file: 2 levels of objects per
// file, and every file small and shallow.
void writeIncludeChain(const fs::path& folder) {
    // 150 files of 2 levels each make 300 levels, above the limit of 200 in the expected message.
    // The whole chain holds only about 300 objects and includes, far below the limit of 50000, so
    // the depth alone is what gets refused.
    constexpr int kFiles = 150;
    for (int i = 0; i < kFiles; ++i)
        std::ofstream(folder / ("chain_" + std::to_string(i) + ".json"))
            << R"({ "objects": [ { "name": "N", "children": [ { "include": "chain_)" << i + 1 << R"(.json" } ] } ] })";
    // Ends the chain with a real file, so that no include in it names a missing one.
    std::ofstream(folder / ("chain_" + std::to_string(kFiles) + ".json")) << R"({ "objects": [ { "name": "Bottom" } ] })";
}

// One row of the table: the scene to open, what else lies in its folder, and a piece of the
// message the run must print.
struct BadScene {
    const char* what;
    std::string scene;                                 // level/scene.json
    // Called after scene.json is written, with the level folder already made. Left empty ({}) when
    // the scene needs no other file.
    std::function<void(const fs::path& level)> more;   // other files beside it
    // Searched for as a part of the output, so a row can leave out the folder or the tail of the
    // message.
    const char* expected;
};

// Gives each case a fresh level folder, opens its scene for one frame in a process of its own and
// expects status 2 with the case's message. One table row is one run, so a case that hangs or
// crashes does not hide the others.
TEST_F(BadDataTest, BadScenesExitTwoWithOneLineNamingFileAndPath) {
    // The returned function is stored in the table and called later, so it keeps its own copy of
    // the text; a reference would dangle by then. The name is kept as a bare pointer, which holds
    // because the callers pass literals.
    auto file = [](const char* name, std::string text) {
        return [name, text](const fs::path& level) { std::ofstream(level / name) << text; };
    };
    // The name goes into the JSON unescaped, so it must hold no quote or backslash.
    auto include = [](const char* name) { return R"({ "name": "S", "objects": [ { "include": ")" + std::string(name) + R"(" } ] })"; };
    // The large numbers test two different limits. 1e309 is beyond a double (about 1.8e308), so
    // the JSON reader itself refuses it. 1e39 fits a double but not a float (about 3.4e38), so the
    // file parses and the refusal comes when the position is read.
    const BadScene cases[] = {
        {"a number too large for a double", oneObject(R"("transform": { "position": [1e309, 0, 0] })"), {},
         "scene.json: objects[0].transform.position[0]: not valid JSON at line 1"},
        {"the same in an include", include("part.json"), file("part.json", R"({ "objects": [ { "name": "B", "tag": 1e309 } ] })"),
         "part.json: objects[0].tag: not valid JSON"},
        {"the same in a prefab", R"({ "name": "S", "objects": [ { "prefab": "cone.json" } ] })",
         file("cone.json", R"({ "name": "Cone", "transform": { "scale": [1, -1e400, 1] } })"), "cone.json: transform.scale[1]: not valid JSON"},
        {"a position infinite as a float", oneObject(R"("transform": { "position": [0, 1e39, 0] })"), {},
         "scene.json: objects[0].transform.position: number 1e+39 out of the float range"},
        {"a zero quaternion", oneObject(R"("transform": { "rotation": { "quat": [0, 0, 0, 0] } })"), {},
         "objects[0].transform.rotation: a rotation quaternion of length 0"},
        {"a negative box size", oneObject(R"("components": [ { "type": "BoxCollider", "size": [2, -1, 2] } ])"), {},
         "objects[0].components[0] (BoxCollider).size: a size is never negative"},
        {"a negative sphere radius", oneObject(R"("components": [ { "type": "SphereCollider", "radius": -0.5 } ])"), {},
         "(SphereCollider).radius: a size is never negative"},
        {"100,000 nested arrays in an enum field", textAlignment(nested(100000)), {}, "nested deeper than 256 levels"},
        {"an include naming a FIFO", include("pipe.json"), [](const fs::path& level) { ::mkfifo((level / "pipe.json").c_str(), 0600); },
         "pipe.json: not a regular file"},
        {"an include naming a folder", include("folder.json"), [](const fs::path& level) { fs::create_directory(level / "folder.json"); },
         "folder.json: not a regular file"},
        {"an absolute include", include("/dev/zero"), {}, "objects[0].include: '/dev/zero' is an absolute path"},
        {"an include leading out of the folder", include("../secret.json"), {}, "objects[0].include: '../secret.json' leads outside the data folder"},
        {"a link leading out of the folder", include("link.json"),
         [](const fs::path& level) { fs::create_symlink(level.parent_path() / "secret.json", level / "link.json"); },
         "objects[0].include: 'link.json' is a link leading outside the data folder"},
        {"a link to /dev/zero", include("zero.json"), [](const fs::path& level) { fs::create_symlink("/dev/zero", level / "zero.json"); },
         "'zero.json' is a link leading outside the data folder"},
        {"includes fanning out to millions of objects", include("fan_0.json"), writeFanOut,
         "more than 50000 objects, includes and prefab instances in one scene"},
        {"objects nested too deep", include("chain_0.json"), writeIncludeChain, "objects nested deeper than 200 levels"},
    };
    for (const BadScene& c : cases) {
        // Starts from nothing, so a pipe, folder or link left by one case cannot decide the next.
        // Removing a symbolic link removes the link alone, so its target, secret.json or
        // /dev/zero, stays.
        fs::remove_all(dir / "level");
        fs::create_directories(dir / "level");
        // Lies beside the level folder, not in it, and is valid in itself. An include that did
        // reach it would find nothing to complain about, so the expected message can only come
        // from the check of the path.
        write("secret.json", R"({ "objects": [ { "name": "Secret" } ] })");
        write("level/scene.json", c.scene);
        // Calling an empty std::function throws, so cases without other files skip this.
        if (c.more) c.more(dir / "level");
        // One frame is enough, since the fault must show while loading. Opening a FIFO that has no
        // writer blocks, and /dev/zero never ends; in such a case timeout kills the run and exits
        // with 124, which fails the check for 2.
        Outcome run = curbside("--headless --frames 1 --scene-file " + (dir / "level" / "scene.json").string() + " " + saveDir(), kGuard);
        expectCleanFailure(run, 2, c.expected, c.what);
    }
}

// 200 nested arrays stay below the reader's limit of 256 levels, so the file parses and the
// alignment field itself has to refuse the value. The 100,000 arrays in the table above are
// stopped earlier, by the depth limit.
TEST_F(BadDataTest, MessagesShowABoundedPieceOfABadValue) {
    write("level/scene.json", textAlignment(nested(200)));
    Outcome run = curbside("--headless --frames 1 --scene-file " + (dir / "level" / "scene.json").string() + " " + saveDir(), kGuard);
    expectCleanFailure(run, 2, "(Text).alignment: expected one of", "an enumeration given 200 nested arrays");
    // Walks the output line by line. For "ab\ncd" it measures 0 to 2, then 3 to 5; the last line
    // has no line break, so its end is the size of the text and the next start, 6, ends the loop.
    for (std::size_t start = 0, end; start < run.output.size(); start = end + 1) {
        end = run.output.find('\n', start);
        if (end == std::string::npos) end = run.output.size();
        // The bad value alone is 400 characters long, 200 opening and 200 closing brackets, so a
        // message quoting it whole would break this bound.
        EXPECT_LT(end - start, 400u) << run.output.substr(start, 400);
    }
}

// The list of scenes is read before any scene, and its keys are scene names, so the path in the
// message is the name itself, "Game Play", with no index.
TEST_F(BadDataTest, ABadSceneListExitsTwo) {
    write("data/scenes/index.json", R"({ "Game Play": 1e309 })");
    Outcome run = curbside("--headless --frames 1 --data " + (dir / "data").string() + " " + saveDir(), kGuard);
    expectCleanFailure(run, 2, "index.json: Game Play: not valid JSON", "a number too large in the scene list");
}

// Asset names are data too: a mesh, material, picture or sound that is a FIFO, a device
// or outside the data folder is skipped with one line, and the game goes on without it.
TEST_F(BadDataTest, AssetsThatAreNotFilesOfTheDataFolderAreSkippedWithOneLine) {
    // mkfifo makes no parent folders, so these must exist before the pipes are put in them.
    fs::create_directories(dir / "data" / "materials");
    fs::create_directories(dir / "data" / "sounds");
    ::mkfifo((dir / "data" / "pipe.obj").c_str(), 0600);
    ::mkfifo((dir / "data" / "materials" / "pipe.json").c_str(), 0600);
    ::mkfifo((dir / "data" / "sounds" / "pipe.wav").c_str(), 0600);
    // A valid triangle, placed beside the data folder: it can be refused only for where it lies,
    // not for what it holds.
    write("outside.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    // The first run names no scene and so depends on this list; the second run names its scene
    // file itself.
    write("data/scenes/index.json", R"({ "Game Play": "scene.json" })");
    // Each bad asset has an object of its own, so every one must be reported by itself. The
    // painted box has a good mesh and only a bad texture, and the horn plays on awake, so its clip
    // is asked for without any input.
    write("data/scenes/scene.json", R"({ "name": "Game Play", "objects": [
        { "name": "Camera", "transform": { "position": [0, 1, -5] }, "components": [ { "type": "Camera" } ] },
        { "name": "Pipe", "components": [ { "type": "MeshRenderer", "mesh": "pipe.obj" } ] },
        { "name": "Zero", "components": [ { "type": "MeshRenderer", "mesh": "/dev/zero" } ] },
        { "name": "Out", "components": [ { "type": "MeshRenderer", "mesh": "../outside.obj" } ] },
        { "name": "Painted", "components": [ { "type": "MeshRenderer", "mesh": "box", "material": { "texture": "/dev/zero" } } ] },
        { "name": "Horn", "components": [ { "type": "AudioSource", "clip": "pipe", "playOnAwake": true } ] } ] })");
    // Kept out of the first scene because a material given by name that cannot be read ends the
    // run with status 2, which would hide the assets that are merely skipped.
    write("data/scenes/with_material.json", R"({ "name": "M", "objects": [
        { "name": "Piped", "components": [ { "type": "MeshRenderer", "mesh": "box", "material": "pipe" } ] } ] })");
    std::string common = " --frames 2 --data " + (dir / "data").string() + " " + saveDir();
    Outcome run = curbside("--screenshot " + (dir / "shot.png").string() + common, kGuard);
    // Skipping is not failing: with five bad assets in the scene the run still ends with 0, and
    // each of the five lines must be in its output.
    EXPECT_EQ(run.status, 0) << run.output;
    for (const char* line : {"mesh 'pipe.obj': 'pipe.obj' is not a regular file; drawing nothing",
                             "mesh '/dev/zero': '/dev/zero' is an absolute path",
                             "mesh '../outside.obj': '../outside.obj' leads outside the data folder",
                             "texture '/dev/zero': no such picture", "Sound 'pipe' cannot be played: 'sounds/pipe.wav' is not a regular file"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\nin:\n" << run.output;
    // The opposite outcome to the run above: the scene refers to its material by name, and when
    // none can be had the scene does not load.
    Outcome material = curbside("--headless --scene-file " + (dir / "data" / "scenes" / "with_material.json").string() + common, kGuard);
    expectCleanFailure(material, 2, "no material 'pipe'", "a material that is a FIFO");
}

// One scenario of the table. The steps text is pasted after the shared scene text, so it may start
// with other top-level keys such as "fps" or "prefs".
struct BadStep {
    const char* steps;      // the scenario's "steps" (or other top-level keys, then "steps")
    const char* expected;   // after "FAIL <file>: "
};

// Writes each case to a file of its own and hands them all to a single run. The exit status then
// says only that something failed, so each case is judged by its own FAIL line.
TEST_F(BadDataTest, BadScenarioValuesFailNamingStepAndKey) {
    // Ends with a comma because the steps follow it in the same JSON object. The object A carries
    // the components the cases address, so "@A#Slider" and "@A#Text" name something real and the
    // complaint has to be about the value.
    const std::string scene = R"("scene": "E", "scenes": { "E": { "name": "E", "objects": [ { "name": "A", )"
                              R"("components": [ { "type": "Slider" }, { "type": "Text" }, { "type": "AudioSource" } ] } ] } }, )";
    // Some rows sit just past a limit: 4000000000 would fit 32 bits unsigned but is above the
    // signed maximum, 2147483647. Others test the message itself: the teleport value is cut after
    // three levels, and the line break in "Bay/Fr\nt" comes out as \x0a, so it cannot split the
    // line.
    const BadStep cases[] = {
        {R"("steps": [ { "advance": 1e300 } ])", "step 0 (advance): \"advance\": seconds from 0 to"},
        {R"("steps": [ { "frames": "ten" } ])", "step 0 (frames): \"frames\": a whole number of frames from 0 to 1000000, got \"ten\""},
        {R"("steps": [ { "frames": 1.5 } ])", "step 0 (frames): \"frames\": a whole number of frames"},
        {R"("steps": [ { "key": 5 } ])", "step 0 (key): \"key\": a key name, got 5"},
        {R"("steps": [ { "key": "escape", "phase": [] } ])", "step 0 (key): \"phase\": down, up or press, got []"},
        {R"("steps": [ { "call": "@A#Slider", "op": "setValue", "arg": 1e300 } ])", "step 0 (call): \"args\"[0]: number 1e+300 out of the float range"},
        {R"("steps": [ { "call": "@A#Slider", "op": "setValue", "args": 5 } ])", "step 0 (call): \"args\": an array of arguments, got 5"},
        {R"("steps": [ { "call": "@A#Slider", "op": 7 } ])", "step 0 (call): \"op\": an operation name, got 7"},
        {R"("steps": [ { "set": "@A#Slider", "field": "value", "value": -1e40 } ])", "step 0 (set): \"value\": number -1e+40 out of the float range"},
        {R"("steps": [ { "set": "@A#Text", "field": "fontSize", "value": 4000000000 } ])", "step 0 (set): \"value\": number 4000000000 out of the 32-bit range"},
        {R"("steps": [ { "random": [1, 1e20] } ])", "step 0 (random): \"random\": whole numbers to queue"},
        {R"("steps": [ { "load": null } ])", "step 0 (load): \"load\": a scene name, got null"},
        {R"("steps": [ { "pointer": "down", "at": [1e300, 0] } ])", "step 0 (pointer): \"at\": \"x\": pixels"},
        {R"("steps": [ { "pointer": "down", "at": [0, 0], "finger": 1e10 } ])", "step 0 (pointer): \"finger\": a finger number"},
        {R"("steps": [ { "drive": { "gear": "R" } } ])", "step 0 (drive): \"drive\": \"gear\""},
        {R"("steps": [ { "place": "A", "position": [1e39, 0, 0] } ])", "step 0 (place): \"position\": number 1e+39 out of the float range"},
        {R"("steps": [ { "ads": { "close": "yes" } } ])", "step 0 (ads): \"close\": true or false"},
        {R"("steps": [ { "expect": { "log": "x", "count": "two" } } ])", "step 0 (expect log): \"count\": a whole number of times"},
        {R"("steps": [ { "expect": { "pref": "Cash", "absent": "yes" } } ])", "step 0 (expect pref): \"absent\": true or false"},
        {R"("steps": [ { "expect": { "text": "A", "approx": "x" } } ])", "step 0 (expect text): \"approx\": a number"},
        {R"("steps": [ { "expect": { "timeScale": 1, "approx": 1, "tol": -1 } } ])", "step 0 (expect timeScale): \"tol\": a tolerance from 0, got -1"},
        {R"("steps": [ { "expect": { "timeScale": 1, "gt": "0" } } ])", "step 0 (expect timeScale): \"gt\": a number"},
        {R"("steps": [ { "expect": { "position": "A", "approx": [1, "x", 2] } } ])", "step 0 (expect position): \"approx\": [x,y,z]"},
        {R"("steps": [ { "expect": { "position": "A", "approx": [0, 0, 0], "tol": "big" } } ])", "step 0 (expect position): \"tol\""},
        {R"("steps": [ { "expect": { "exists": "A", "equals": "yes" } } ])", "step 0 (expect exists): \"equals\": true or false"},
        {R"("steps": [ { "expect": { "file": "x", "exists": 1 } } ])", "step 0 (expect file): \"exists\": true or false"},
        {R"("steps": [ { "expect": { "adLog": "x", "count": 1.5 } } ])", "step 0 (expect adLog): \"count\""},
        {R"("steps": [ { "expect": { "playing": "A", "equals": 1 } } ])", "step 0 (expect playing): \"equals\": true or false"},
        {R"("steps": [ { "frames": 1 }, { "teleport": [[[[[[[[[[1]]]]]]]]]] } ])", "step 1: unknown step {\"teleport\":[[[...]]]}"},
        {R"("fps": "fast", "steps": [])", "\"fps\": frames per second from 1 to 1000, got \"fast\""},
        {R"("fps": 0, "steps": [])", "\"fps\": frames per second from 1 to 1000, got 0"},
        {R"("seed": -1, "steps": [])", "\"seed\": a seed from 0 to"},
        {R"("screen": [1e300, 720], "steps": [])", "\"screen\": \"width\": a width in pixels from 16 to 16384"},
        {R"("prefs": { "Level": 1e10 }, "steps": [])", "\"prefs\": \"Level\": a whole number or a text from"},
        {R"("prefs": { "Level": [1] }, "steps": [])", "\"prefs\": \"Level\": a whole number or a text"},
        {R"("steps": [ { "place": "Bay/Fr\nt", "position": [0, 0, 0] } ])", "step 0 (place): an object at 'Bay/Fr\\x0at', got none"},
        {R"("steps": [ { "advance": 1e309 } ])", "steps[0].advance: not valid JSON at line 3, column 29: number overflow parsing '1e309'"},
    };
    std::string files;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        files += " " + write("case_" + std::to_string(i) + ".json", "{ " + scene + "\n\n" + cases[i].steps + " }");
    files += " " + write("deep.json", "{ " + scene + R"("steps": [ { "expect": )" + nested(100000) + " } ] }");
    // The 60 seconds of the guard cover all the files together, not each one.
    Outcome run = curbside("scenario" + files, kGuard);
    EXPECT_EQ(run.status, 1) << run.output;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Includes the file's full path and the text right after it, so a message printed for
        // another case cannot satisfy this one.
        std::string line = "FAIL " + (dir / ("case_" + std::to_string(i) + ".json")).string() + ": " + cases[i].expected;
        EXPECT_NE(run.output.find(line), std::string::npos) << "wanted: " << line << "\nin:\n" << run.output;
    }
    // The path to the fault would run through hundreds of indices; it must be cut after seven of
    // them and closed with dots.
    EXPECT_NE(run.output.find("deep.json: steps[0].expect[0][0][0][0][0][0][0]...: not valid JSON at line 1"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("nested deeper than 256 levels"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Sanitizer"), std::string::npos);
    EXPECT_EQ(run.output.find("runtime error"), std::string::npos);
}

}  // namespace
