// Text layout with the real UI font: decoding, wrapping, line breaks and alignment.
#include <gtest/gtest.h>

#include "engine/render/font_face.h"
#include "engine/render/text_layout.h"

namespace {
using namespace engine;

// Checks UTF-8 decoding, the choice of bake size and the search for font files, then lays out text
// with an installed font. The layout tests measure the outer bounds of the glyph boxes through
// low() and high() and compare them with tolerances, or with another layout, rather than with
// exact positions of one font. Here y grows upward, so a second line has smaller y values. Without
// an installed font the layout tests are skipped.
TEST(Utf8, DecodesAndReplacesBadBytes) {
    EXPECT_EQ(decodeUtf8("a\xC3\xA9\xE2\x82\xAC"), std::u32string(U"a\u00E9\u20AC"));
    EXPECT_EQ(decodeUtf8("\xFF" "b"), std::u32string(U"\uFFFDb"));
    // The lead byte announces three bytes but only two are there; each leftover byte gets its own
    // replacement character.
    EXPECT_EQ(decodeUtf8("c\xE2\x82"), std::u32string(U"c\uFFFD\uFFFD"));   // cut short
    // Only the lead byte is replaced: the letter after it must survive and not be swallowed as
    // part of the broken sequence.
    EXPECT_EQ(decodeUtf8("\xC3" "d"), std::u32string(U"\uFFFDd"));          // not a continuation
}

TEST(FontFace, BakeSizesAreAFewSteps) {
    struct Case {
        float pixels;
        int bake;
    };
    // Sizes go up to the next step, 13.2 to 14 and 33 to 40, and stay within 8 and 96, so 1 gives
    // 8 and 500 gives 96.
    for (auto [pixels, bake] : {Case{1, 8}, Case{13.2f, 14}, Case{33, 40}, Case{96, 96}, Case{500, 96}})
        EXPECT_EQ(FontFace::bakeSize(pixels), bake) << pixels;
    std::string error;
    EXPECT_FALSE(FontFace::load("/no/such/font.ttf", error));
    EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos);
    EXPECT_FALSE(findBoldFont("/no/such/font.ttf"));
}

TEST(FontFace, TheBoldFaceIsFoundBesideTheRegularOne) {
    auto file = findFont("");
    // The bold file name expected below fits this family only, so another font skips the test
    // instead of failing it.
    if (!file || file->filename() != "DejaVuSans.ttf") GTEST_SKIP() << "DejaVu Sans is not installed";
    auto bold = findBoldFont(*file);
    ASSERT_TRUE(bold);
    EXPECT_EQ(bold->filename(), "DejaVuSans-Bold.ttf");
    EXPECT_EQ(bold->parent_path(), file->parent_path());
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto file = findFont("");
        // Skipping in SetUp also keeps the test body from running, so the tests can use the font
        // without a null check.
        if (!file) GTEST_SKIP() << "no font installed";
        std::string error;
        font = FontFace::load(*file, error);
        ASSERT_TRUE(font) << error;
    }
    TextLayout layout(std::string_view text, glm::vec2 min, glm::vec2 max, TextAnchor anchor = TextAnchor::UpperLeft) {
        return layoutText(font->bitmap(32), text, 32, min, max, anchor);
    }
    static glm::vec2 low(const TextLayout& t) {
        // Starts far above any real coordinate so the first glyph replaces it. A layout without
        // glyphs leaves it at 1e9, so measure only text that draws something.
        glm::vec2 m(1e9f);
        for (const auto& g : t.glyphs) m = glm::min(m, g.min);
        return m;
    }
    static glm::vec2 high(const TextLayout& t) {
        // The mirror of low(): without glyphs the result stays at -1e9.
        glm::vec2 m(-1e9f);
        for (const auto& g : t.glyphs) m = glm::max(m, g.max);
        return m;
    }
    std::unique_ptr<FontFace> font;
};

TEST_F(TextLayoutTest, WordsWrapInsideTheBoxAndNewlinesBreak) {
    TextLayout one = layout("Park the car", {0, 0}, {1000, 100});
    // Only the box width differs from the layout above, so any difference in position comes from
    // wrapping.
    TextLayout wrapped = layout("Park the car", {0, 0}, {110, 100});
    EXPECT_EQ(wrapped.glyphs.size(), one.glyphs.size()) << "spaces draw nothing, letters all stay";
    EXPECT_LE(high(wrapped).x, 110.5f);
    // At a text size of 32, a drop of more than 20 cannot come from rounding; it takes another
    // line.
    EXPECT_LT(low(wrapped).y, low(one).y - 20) << "a second line below";
    TextLayout broken = layout("Park\nthe car", {0, 0}, {1000, 100});
    EXPECT_LT(low(broken).y, low(one).y - 20);
    // The break splits the text, so even the longer part ends left of where the single line did.
    EXPECT_LT(high(broken).x, high(one).x);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlock) {
    const glm::vec2 min{0, 0}, max{400, 200};
    TextLayout upperLeft = layout("Level 3", min, max, TextAnchor::UpperLeft);
    // The bounds are those of the drawn letters, which need not touch the edges of their line; the
    // tolerances allow for that gap, with more room vertically.
    EXPECT_NEAR(low(upperLeft).x, 0, 4);
    EXPECT_NEAR(high(upperLeft).y, 200, 12);
    TextLayout middle = layout("Level 3", min, max, TextAnchor::MiddleCenter);
    glm::vec2 centre = (low(middle) + high(middle)) * 0.5f;
    // The box runs from (0, 0) to (400, 200), so its middle is (200, 100).
    EXPECT_NEAR(centre.x, 200, 4);
    EXPECT_NEAR(centre.y, 100, 8);
    TextLayout lowerRight = layout("Level 3", min, max, TextAnchor::LowerRight);
    EXPECT_NEAR(high(lowerRight).x, 400, 4);
    EXPECT_LT(low(lowerRight).y, 12);
    EXPECT_GT(lowerRight.end.x, high(lowerRight).x - 1) << "the caret goes after the last letter";
}

TEST_F(TextLayoutTest, CharactersTheFontBitmapLacksShowAsQuestionMarks) {
    TextLayout unknown = layout("\xE4\xB8\xAD", {0, 0}, {400, 100});   // a CJK character
    TextLayout question = layout("?", {0, 0}, {400, 100});
    // Three bytes but one character, so one glyph; a bytewise reading would give three.
    ASSERT_EQ(unknown.glyphs.size(), 1u);
    // The same corner in the font bitmap means that the same picture is drawn.
    EXPECT_EQ(unknown.glyphs[0].uvMin, question.glyphs[0].uvMin);
    EXPECT_TRUE(layout("", {0, 0}, {400, 100}).glyphs.empty());
}

}  // namespace
