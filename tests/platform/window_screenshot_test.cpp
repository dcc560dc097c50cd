// F12 in the window: the picture on screen saved to the pictures folder, and a notice that
// says where it went (or why not) and goes away by itself.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <stb_image.h>

#include "app/screen_notice.h"
#include "app/window_screenshot.h"
#include "tests/render/render_fixture.h"

namespace {
namespace fs = std::filesystem;
using namespace render_test;

class ScreenshotTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        dir = fs::temp_directory_path() / ("curbside-shots-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        const char* old = std::getenv("XDG_PICTURES_DIR");
        // Copied before the variable is changed, because setenv may invalidate the text getenv
        // points to.
        if (old) oldPictures = old;
        ::setenv("XDG_PICTURES_DIR", (dir / "Pictures").c_str(), 1);
        // Plain red, so a pixel of the background can be told from one covered by the notice.
        camera->clearColor = {1, 0, 0, 1};
    }
    void TearDown() override {
        if (oldPictures) ::setenv("XDG_PICTURES_DIR", oldPictures->c_str(), 1);
        else ::unsetenv("XDG_PICTURES_DIR");
        fs::remove_all(dir);
    }
    // Calls the screenshot code directly; no key event is involved.
    void pressF12() { curbside::takeWindowScreenshot(engine, view->renderer(), notice); }
    // Looked up by path on each call, and null while the label does not exist, so tests assert the
    // pointer before they read the text.
    engine::Text* noticeText() {
        Object* text = engine.find("/persistent/Notice/Strip/Label");
        return text ? text->getComponent<engine::Text>() : nullptr;
    }
    // Asks for the state in the hierarchy, so a strip under a parent that is switched off counts
    // as not shown.
    bool noticeShown() {
        Object* strip = engine.find("/persistent/Notice/Strip");
        return strip && strip->activeInHierarchy();
    }
    fs::path dir;
    std::optional<std::string> oldPictures;
    curbside::ScreenNotice notice{engine};
};

TEST_F(ScreenshotTest, SavesTheFrameWithoutAnEarlierNoticeAndSaysWhere) {
    notice.show("an earlier notice, dark across the bottom of the screen");
    // Draws a frame with the notice in it, so the picture on screen is one the screenshot must not
    // simply copy.
    engine.frame();
    pressF12();
    ASSERT_TRUE(fs::is_directory(dir / "Pictures"));
    // SetUp removed the whole folder, so the first entry found is the picture just saved.
    fs::path saved = fs::directory_iterator(dir / "Pictures")->path();
    int w = 0, h = 0, channels = 0;
    // Asks for four channels whatever the file holds, which the factor 4 in the pixel offset below
    // relies on.
    stbi_uc* png = stbi_load(saved.c_str(), &w, &h, &channels, 4);
    ASSERT_TRUE(png) << saved;
    EXPECT_EQ(glm::ivec2(w, h), kSize);
    // The fifth row from the bottom, at half the width, where the notice lies. For a picture of
    // 100 by 50 the offset is (45 * 100 + 50) * 4 = 18200.
    const stbi_uc* bottomMiddle = png + ((h - 5) * w + w / 2) * 4;   // rows top to bottom
    EXPECT_EQ(bottomMiddle[0], 255);   // the clear colour, not the notice strip
    EXPECT_EQ(bottomMiddle[1], 0);
    stbi_image_free(png);
    EXPECT_TRUE(noticeShown());
    ASSERT_TRUE(noticeText());
    EXPECT_EQ(noticeText()->text, "Screenshot saved to " + saved.string());
    EXPECT_TRUE(engine.log().contains("Screenshot saved to " + saved.string()));
}

TEST_F(ScreenshotTest, AFolderThatCannotBeMadeIsShownAsNotSaved) {
    fs::create_directories(dir);
    // A plain file by that name stops the folder from being created.
    std::ofstream(dir / "Pictures") << "a file where the folder should be";
    pressF12();
    ASSERT_TRUE(noticeText());
    // Only the start is compared; the rest names the folder, which differs from run to run.
    EXPECT_TRUE(noticeText()->text.starts_with("Screenshot not saved: cannot create ")) << noticeText()->text;
    EXPECT_TRUE(noticeShown());
}

TEST_F(ScreenshotTest, TheNoticeGoesAfterItsSecondsOfRealTime) {
    engine.time().timeScale = 0;   // a paused game does not hold it on screen
    pressF12();
    // Stops short of the limit so that the notice must still be up after each pass. If kSeconds
    // were 4, seven passes would make 3.5 s, and the two frames after the loop would bring it to
    // 4.5 s.
    for (double shown = 0; shown < curbside::ScreenNotice::kSeconds - 0.5; shown += 0.5) {
        engine.frame(0.5f);
        notice.advance();
        ASSERT_TRUE(noticeShown()) << shown;
    }
    engine.frame(0.5f);
    engine.frame(0.5f);
    // The frames only let time pass; this call is what lets the notice act on it.
    notice.advance();
    EXPECT_FALSE(noticeShown());
}

}  // namespace
