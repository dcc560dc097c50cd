// Replays from the command line: the autopilot's run written with --record plays back
// headless to the same line; a file that is missing, cut short or damaged is one clear
// line and exit status 2, never a crash.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "run_curbside.h"

namespace {
using cli_support::curbside;
using cli_support::Outcome;
using ReplayCli = cli_support::RunFolder;

// Records an autopilot run of level 3 with the real executable, replays the file and compares the
// result lines cut out of the two outputs. The bytes of that good recording are then reused to
// make damaged copies, so the recording has to succeed before the refusals can be checked. The
// files live in the test's own folder, and each run comes back as an Outcome holding its exit
// status and text.
std::string outcomeLine(const std::string& output) {
    auto at = output.find("level 3: ");
    return at == std::string::npos ? "" : output.substr(at, output.find('\n', at) - at);
}

TEST_F(ReplayCli, ARecordedRunPlaysBackToTheSameLineAndBadFilesAreRefused) {
    std::string file = (dir / "level3.replay").string();
    Outcome recorded = curbside("--headless --autopilot --level 3 --record " + file + " " + saveDir());
    ASSERT_EQ(recorded.status, 0) << recorded.output;
    std::string line = outcomeLine(recorded.output);
    // Without this check, two outputs that both lack the line would compare equal as empty strings
    // further down.
    ASSERT_NE(line.find("Complete in"), std::string::npos) << recorded.output;

    Outcome replayed = curbside("--headless --replay " + file);
    EXPECT_EQ(replayed.status, 0) << replayed.output;
    EXPECT_EQ(outcomeLine(replayed.output), line);

    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::string flipped = bytes;
    // Changing one bit in the middle keeps the length intact, so only the contents can give the
    // damage away.
    flipped[bytes.size() / 2] ^= 0x10;
    struct Case {
        const char* what;
        std::string path;
        const char* message;
    };
    const Case kCases[] = {
        {"missing", (dir / "none.replay").string(), "no such file"},
        {"cut short", write("short.replay", bytes.substr(0, bytes.size() - 1)), "length mismatch"},
        {"a bit flipped", write("flipped.replay", flipped), "checksum mismatch"},
        {"not a replay", write("text.replay", "level 3: Complete in 9.9 s"), "not a replay file"},
    };
    for (const Case& c : kCases) {
        Outcome run = curbside("--headless --replay " + c.path);
        // Exactly 2 is wanted, so neither a crash nor a normal end can pass for a refusal.
        EXPECT_EQ(run.status, 2) << c.what;
        EXPECT_NE(run.output.find("curbside: cannot play the replay " + c.path + ": " + c.message), std::string::npos)
            << c.what << ": " << run.output;
    }
}

}  // namespace
