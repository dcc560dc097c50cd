// The UI atlas: sprites packed at the size they are drawn, pictures too large for a page,
// missing and lent ones; and, drawn on screen, rims that show only their own picture.
#include <unistd.h>

#include <filesystem>
#include <functional>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/string_cast.hpp>

#include "engine/render/png_file.h"
#include "engine/render/ui_atlas.h"
#include "render_fixture.h"

namespace render_test {
namespace {

namespace fs = std::filesystem;
using TexelAt = std::function<glm::u8vec4(int x, int y)>;

// Writes `name`.png of `size` into `folder`/textures, texel (x, y) counted from the bottom left.
void writePicture(const fs::path& folder, const std::string& name, glm::ivec2 size, const TexelAt& texel) {
    Pixels p{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y * 4))};
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            glm::u8vec4 c = texel(x, y);
            std::copy_n(&c[0], 4, &p.rgba[static_cast<std::size_t>((y * size.x + x) * 4)]);
        }
    fs::create_directories(folder / "textures");
    std::string error;
    ASSERT_TRUE(writePng((folder / "textures" / (name + ".png")).string(), p, error)) << error;
}

glm::u8vec4 opaqueWhite(int, int) { return {255, 255, 255, 255}; }

class UiAtlasTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        folder = fs::temp_directory_path() / ("curbside-atlas-" + std::to_string(::getpid()));
        textures = std::make_unique<TextureCache>(folder, [this](const std::string& line) { log.push_back(line); });
        atlas = std::make_unique<UiAtlas>(*textures);
    }
    void TearDown() override {
        atlas.reset();
        fs::remove_all(folder);
    }
    glm::vec2 texels(const AtlasRegion& r) const { return (r.uvMax - r.uvMin) * glm::vec2(UiAtlas::kPageSize); }

    fs::path folder;
    std::vector<std::string> log;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<UiAtlas> atlas;
};

TEST_F(UiAtlasTest, ASpriteShrunkByHalfOrMoreIsPackedAtTheHalvedSizeThatFits) {
    writePicture(folder, "square", {64, 64}, opaqueWhite);
    struct Case {
        glm::vec2 drawn;
        float texels;
    };
    const Case kCases[] = {{{64, 64}, 64}, {{200, 90}, 64}, {{40, 40}, 64}, {{32, 32}, 32}, {{60, 20}, 32},
                           {{16, 16}, 16}, {{-32, 32}, 32}, {{0, 0}, 1}};
    for (auto [drawn, expected] : kCases) {
        AtlasRegion region = atlas->sprite("square", drawn);
        EXPECT_FALSE(region.plain);
        EXPECT_EQ(texels(region), glm::vec2(expected)) << glm::to_string(drawn);
    }
    AtlasRegion again = atlas->sprite("square", {64, 64});
    EXPECT_EQ(again.uvMin, atlas->sprite("square", {50, 50}).uvMin) << "packed once";
    EXPECT_EQ(atlas->pageCount(), 1u);
    EXPECT_TRUE(log.empty());
}

TEST_F(UiAtlasTest, TheVisiblePartReachesOneTexelPastTheLastOneThatShows) {
    writePicture(folder, "dot", {10, 10}, [](int x, int y) {
        return x >= 3 && x <= 5 && y == 2 ? glm::u8vec4(255, 0, 0, 40) : glm::u8vec4(0);
    });
    writePicture(folder, "clear", {8, 8}, [](int, int) { return glm::u8vec4(255, 255, 255, 0); });
    UvBox dot = atlas->sprite("dot", {10, 10}).visible;
    EXPECT_EQ(dot.min, glm::vec2(0.2f, 0.1f));
    EXPECT_EQ(dot.max, glm::vec2(0.7f, 0.4f));
    UvBox clear = atlas->sprite("clear", {8, 8}).visible;
    EXPECT_GT(clear.min.x, clear.max.x) << "nothing of it shows";
}

TEST_F(UiAtlasTest, APictureTooLargeForAPageGetsOneOfItsOwn) {
    writePicture(folder, "small", {16, 16}, opaqueWhite);
    writePicture(folder, "long", {UiAtlas::kPageSize + 10, 4}, opaqueWhite);
    unsigned first = atlas->sprite("small", {16, 16}).texture;
    AtlasRegion longOne = atlas->sprite("long", {UiAtlas::kPageSize + 10, 4});
    EXPECT_NE(longOne.texture, first);
    EXPECT_NE(longOne.texture, 0u);
    EXPECT_NEAR((longOne.uvMax.x - longOne.uvMin.x) * (UiAtlas::kPageSize + 10 + 2 * UiAtlas::kPadding),
                UiAtlas::kPageSize + 10, 0.01f);
    EXPECT_FALSE(atlas->whiteUv(longOne.texture)) << "no room for a white spot";
    writePicture(folder, "later", {16, 16}, opaqueWhite);
    EXPECT_EQ(atlas->sprite("later", {16, 16}).texture, first) << "small ones still go to the first page";
    EXPECT_EQ(atlas->white().texture, first);
}

TEST_F(UiAtlasTest, MissingPicturesArePlainAndLoggedOnceAndLentOnesKeepTheirTexture) {
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(atlas->sprite("no_such_picture", {10, 10}).plain);
        EXPECT_TRUE(atlas->sprite("", {10, 10}).plain);
    }
    EXPECT_EQ(log.size(), 1u);
    textures->lend("camera_picture", GlTexture{4242, {64, 32}});
    AtlasRegion lent = atlas->sprite("camera_picture", {16, 16});
    EXPECT_EQ(lent.texture, 4242u);
    EXPECT_EQ(lent.uvMin, glm::vec2(0));
    EXPECT_EQ(lent.uvMax, glm::vec2(1));
}

// Drawn on screen, magnified ten times over a blue backdrop.
class UiAtlasDrawTest : public RenderFixture {
protected:
    // Only this test's own pictures: the other test of the suite may be running beside it
    // in another process, over the same folder.
    void TearDown() override {
        for (const std::string& name : written_) fs::remove(fs::path(engine.dataDir()) / "textures" / (name + ".png"));
    }
    void picture(const std::string& name, const TexelAt& texel) {
        written_.push_back(name);
        writePicture(engine.dataDir(), name, {8, 8}, texel);
    }
    Image& sprite(const std::string& name, glm::vec2 at) {
        auto& image = element<Image>(name, {0, 0}, at, {320, 320});   // 80 x 80 pixels
        image.sprite.name = name;
        return image;
    }

private:
    std::vector<std::string> written_;
};

// Top row red, the rest blue: no rim shows the colour of the opposite one, nor of the
// sprite packed beside it.
TEST_F(UiAtlasDrawTest, RimsShowOnlyTheirOwnPicture) {
    picture("curbside_rims", [](int, int y) {
        return y == 7 ? glm::u8vec4(255, 0, 0, 255) : glm::u8vec4(0, 0, 255, 255);
    });
    picture("curbside_green", [](int, int) { return glm::u8vec4(0, 255, 0, 255); });
    sprite("curbside_rims", {40, 40});
    sprite("curbside_green", {440, 40});
    render();
    // The rims' pixels: x 10..89, y 10..89.
    for (int x = 10; x < 90; ++x) {
        EXPECT_LT(at({x, 89}).b, 0.02f) << "top rim at " << x << ": " << glm::to_string(at({x, 89}));
        EXPECT_LT(at({x, 10}).r, 0.02f) << "bottom rim at " << x;
    }
    for (int y = 10; y < 90; ++y) {
        EXPECT_LT(at({89, y}).g, 0.02f) << "right rim at " << y;
        EXPECT_LT(at({10, y}).g, 0.02f) << "left rim at " << y;
    }
}

// A white disc on clear red (as picture files often store their clear texels): its soft
// edge blends white into the blue backdrop, with neither a dark nor a red fringe.
TEST_F(UiAtlasDrawTest, SoftEdgesBlendOnlyWhatShows) {
    picture("curbside_round", [](int x, int y) {
        return glm::length(glm::vec2(x, y) - 3.5f) < 3 ? glm::u8vec4(255) : glm::u8vec4(255, 0, 0, 0);
    });
    element<Image>("Backdrop", {0, 0}, {0, 0}, {480, 480}).color = {0, 0, 1, 1};
    sprite("curbside_round", {40, 40});
    render();
    for (int x = 10; x < 90; ++x) {
        glm::vec4 c = at({x, 50});
        EXPECT_GT(c.b, 0.97f) << x << ": " << glm::to_string(c);
        EXPECT_NEAR(c.r, c.g, 0.02f) << x << ": " << glm::to_string(c);
    }
    EXPECT_GT(at({50, 50}).r, 0.97f) << "the middle is white";
    EXPECT_LT(at({11, 50}).r, 0.02f) << "the clear corner shows the backdrop";
}

}  // namespace
}  // namespace render_test
