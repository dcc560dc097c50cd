// The configured quality levels: the shipped file, and damaged ones, which fall back to the
// built-in list with one line said.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/render/quality_settings.h"

namespace {
using namespace engine;

// Reads quality levels through QualitySettings::of, from the shipped assets or from a temporary
// folder holding a file written by the test. Levels belong to an engine, so each file is written
// first and a new Engine is then built to read it. A malformed file must give the built-in list
// and one log line, while a number that is merely out of range is clamped and its level kept.
TEST(QualitySettings, TheShippedListStartsAtItsDefaultAndClampsChoices) {
    Engine::Options options;
    options.dataDir = CURBSIDE_SOURCE_DIR "/assets";
    Engine engine(options);
    QualitySettings& q = QualitySettings::of(engine);
    ASSERT_EQ(q.levels().size(), 4u);
    EXPECT_EQ(q.current().name, "Standard");
    // The built-in list also has four levels and starts at "Standard", so only the empty log shows
    // that the shipped file itself was accepted.
    EXPECT_TRUE(engine.log().lines().empty());
    q.setLevel(2);
    EXPECT_TRUE(q.current().shadows);
    EXPECT_EQ(q.current().antiAliasing, 4);
    q.setLevel(3);
    EXPECT_FALSE(q.current().shadows);
    EXPECT_LT(q.current().resolutionScale, 1);
    EXPECT_LT(q.current().particles, 1);
    // With four levels the valid indices are 0 to 3: 9 becomes 3, and -2 becomes 0.
    q.setLevel(9);
    EXPECT_EQ(q.level(), 3);
    q.setLevel(-2);
    EXPECT_EQ(q.level(), 0);
    // The first engine was left at level 0, so level 1 here shows that a choice does not leak into
    // another engine of the same process.
    Engine restarted(options);
    EXPECT_EQ(QualitySettings::of(restarted).level(), 1) << "every engine starts at the default";
}

TEST(QualitySettings, ADamagedFileGivesTheBuiltInListAndOneLine) {
    auto dir = std::filesystem::temp_directory_path() / ("curbside-quality-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "config");
    struct Case {
        const char* text;
        const char* problem;
    };
    // Each row breaks one rule and names the words the log must contain. The last value is 2^32,
    // which cut to 32 bits would be 0, a valid index for a list of one; it has to be checked at
    // full width.
    const Case cases[] = {
        {"{", "not valid JSON at line 1, column 1"},
        {R"({"levels": []})", "\"levels\": a list of quality levels"},
        {R"({"levels": [{"shadows": true}]})", "each level needs a \"name\""},
        {R"({"levels": [{"name": "A", "shadows": 1}]})", "A.shadows: true or false"},
        {R"({"levels": [{"name": "A", "particles": "many"}]})", "A.particles: a number"},
        {R"({"levels": [{"name": "A", "antiAliasing": 2.5}]})", "A.antiAliasing: a whole number"},
        {R"({"levels": [{"name": "A"}], "default": 1})", "\"default\": the index of one of the levels"},
        {R"({"levels": [{"name": "A"}], "default": 4294967296})", "\"default\": the index of one of the levels"},
    };
    for (auto [text, problem] : cases) {
        // Opening the stream empties the file, so nothing of the previous case remains, and the
        // temporary closes before the engine below reads it.
        std::ofstream(dir / QualitySettings::kFile) << text;
        Engine::Options options;
        options.dataDir = dir.string();
        Engine engine(options);
        engine.log().setEcho(false);
        QualitySettings& q = QualitySettings::of(engine);
        EXPECT_EQ(q.levels().size(), 4u) << text;
        EXPECT_EQ(q.current().name, "Standard") << text;
        // Fatal on purpose: the checks below index the first line, which must exist.
        ASSERT_EQ(engine.log().lines().size(), 1u) << text;
        EXPECT_NE(engine.log().lines()[0].find(problem), std::string::npos) << engine.log().lines()[0];
        EXPECT_NE(engine.log().lines()[0].find("the built-in quality levels are used"), std::string::npos);
    }
    // Both numbers have the right type, so the level stays: particles 4 comes down to 1,
    // resolutionScale 0 goes up to 0.25.
    std::ofstream(dir / QualitySettings::kFile) << R"({"levels": [{"name": "A", "particles": 4, "resolutionScale": 0}]})";
    Engine::Options options;
    options.dataDir = dir.string();
    Engine engine(options);
    const QualityLevel& a = QualitySettings::of(engine).current();
    EXPECT_EQ(a.particles, 1) << "out of range: clamped";
    EXPECT_EQ(a.resolutionScale, 0.25f);
    std::filesystem::remove_all(dir);
}

}  // namespace
