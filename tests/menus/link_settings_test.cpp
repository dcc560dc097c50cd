/*
 * Checks how the store and web addresses are read from the links file in an engine's data folder.
 * The shipped file must give known addresses without a log line. For the other cases read() writes
 * a file, starts an engine on its folder and returns the settings found through it, which are
 * compared with a default-built LinkSettings, the source of the fallback values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "game/menus/link_settings.h"

namespace {
namespace fs = std::filesystem;
using game::LinkSettings;

// A data folder of its own per case, holding config/links.json with `text` (none when null).
class LinkSettingsTest : public ::testing::Test {
protected:
    void TearDown() override { fs::remove_all(dir); }
    // The folder must be complete before the settings are asked for. Each call replaces the engine
    // behind the previous result, so check one result before reading the next.
    const LinkSettings& read(const char* text) {
        fs::remove_all(dir);
        fs::create_directories(dir / "config");
        // With null the config folder stays empty. The temporary stream is closed at the end of
        // the statement, so the text is on disk before the engine starts.
        if (text) std::ofstream(dir / LinkSettings::kFile) << text;
        engine::Engine::Options options;
        options.dataDir = dir.string();
        engine_ = std::make_unique<engine::Engine>(options);
        engine_->log().setEcho(false);
        return LinkSettings::of(*engine_);
    }
    std::size_t logLines() { return engine_->log().lines().size(); }

    fs::path dir = fs::temp_directory_path() / ("curbside-links-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(LinkSettingsTest, TheShippedFileGivesTheStorePagesAndWebPages) {
    // Uses an engine of its own instead of read(), which deletes the folder it works on.
    engine::Engine::Options options;
    options.dataDir = CURBSIDE_SOURCE_DIR "/assets";
    engine::Engine shipped(options);
    shipped.log().setEcho(false);
    const LinkSettings& links = LinkSettings::of(shipped);
    EXPECT_EQ(links.ownStorePage(), "market://details?id=com.curbside.game");
    EXPECT_EQ(links.otherGameStorePage(), "market://details?id=com.curbside.towtruck");
    EXPECT_EQ(links.privacyPolicy, "https://curbside.example/privacy");
    EXPECT_EQ(links.developerPage, "https://play.example/store/apps/dev?id=curbside");
    EXPECT_TRUE(shipped.log().lines().empty());
}

TEST_F(LinkSettingsTest, AGoodEntryIsTakenAndABadOneKeepsItsBuiltInAddressWithOneLine) {
    // Expected fallbacks come from here, so a changed built-in address needs no change in the
    // table. It must outlive `cases`, which points into its strings.
    const LinkSettings builtIn;
    struct Case {
        const char* what;
        const char* file;   // null: no file
        const char* ownApp;
        const char* privacy;
    };
    // Entries are judged one by one: with the number 7 as store id, the built-in id stays while
    // the valid privacy page beside it is taken. An entry that is merely absent adds no line, as
    // the last case shows: it has no store section and still logs once, for the space.
    const Case cases[] = {
        {"no file", nullptr, builtIn.ownAppId.c_str(), builtIn.privacyPolicy.c_str()},
        {"not JSON", "{ store: ", builtIn.ownAppId.c_str(), builtIn.privacyPolicy.c_str()},
        {"a number for a store id", R"({"store": {"ownApp": 7}, "web": {"privacyPolicy": "https://x.example/p"}})",
         builtIn.ownAppId.c_str(), "https://x.example/p"},
        {"a store id with a query in it", R"({"store": {"ownApp": "com.x&id=other"}})", builtIn.ownAppId.c_str(),
         builtIn.privacyPolicy.c_str()},
        {"a page that is not https", R"({"store": {"ownApp": "org.x.y"}, "web": {"privacyPolicy": "javascript:void"}})",
         "org.x.y", builtIn.privacyPolicy.c_str()},
        {"a page with a space", R"({"web": {"privacyPolicy": "https://x.example/a b"}})", builtIn.ownAppId.c_str(),
         builtIn.privacyPolicy.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LinkSettings& links = read(c.file);
        EXPECT_EQ(links.ownAppId, c.ownApp);
        EXPECT_EQ(links.privacyPolicy, c.privacy);
        // Each case has a new engine and so an empty log; the count does not carry over.
        EXPECT_EQ(logLines(), 1u);
    }
}

}  // namespace
