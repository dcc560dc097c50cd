// The test network's screens with the real UI font: every label (a banner's, a full-screen
// ad's and its close button's, a video's countdown and skip) fits its box on one line.

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "engine/core/engine.h"
#include "engine/ads/ads_module.h"
#include "engine/ads/test_ad_network.h"
#include "engine/render/font_face.h"
#include "engine/render/text_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"

namespace {

// The lines the label takes in its own box: each time a glyph starts left of the one before,
// the text went on to a new line.
std::size_t lines(engine::FontFace& font, const engine::Text& text) {
    const auto* rect = text.object().getComponent<engine::RectTransform>();
    engine::ScreenRect box = rect->screenRect();
    engine::TextLayout laid = engine::layoutText(font.bitmap(engine::FontFace::bakeSize(text.fontSize)), text.text,
                                                 text.fontSize, {0, 0}, box.size(), text.alignment);
    std::size_t count = laid.glyphs.empty() ? 0 : 1;
    for (std::size_t i = 1; i < laid.glyphs.size(); ++i) count += laid.glyphs[i].min.x < laid.glyphs[i - 1].min.x ? 1 : 0;
    return count;
}

TEST(TestAdScreenLabels, EveryLabelFitsOnOneLine) {
    auto file = engine::findFont("");
    if (!file) GTEST_SKIP() << "no font installed";
    std::string error;
    auto font = engine::FontFace::load(*file, error);
    ASSERT_TRUE(font) << error;
    curbside::registerAllTypes();
    engine::Engine e;
    engine::installUi(e);
    auto* network = dynamic_cast<engine::TestAdNetwork*>(&engine::adClients(e));
    ASSERT_TRUE(network);
    network->screen().showBanner("first.banner.one", engine::AdSize::Banner, {0.5f, 1});
    network->screen().showStill("second.default", {});
    network->screen().playVideo("second.rewardedVideo", {});
    e.frame();
    int labels = 0;
    for (engine::Text* text : e.find("/persistent/Test Ads")->getComponentsInChildren<engine::Text>()) {
        ++labels;
        EXPECT_LE(lines(*font, *text), 1u) << "'" << text->text << "' on " << text->object().path();
    }
    EXPECT_GE(labels, 5);
}

}  // namespace
