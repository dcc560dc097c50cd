// Screenshot files: what is written reads back as the same pixels, top row first.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <unistd.h>

#include <stb_image.h>

#include "engine/render/png_file.h"

namespace render_test {
namespace {

using namespace engine;

// Bytes that jump around, so the differences between neighbours wrap past 255 and 0.
Pixels pattern(glm::ivec2 size) {
    Pixels p{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y * 4))};
    for (std::size_t i = 0; i < p.rgba.size(); ++i) p.rgba[i] = static_cast<std::uint8_t>((i * 97 + i / 7 * 31) ^ (i >> 3));
    return p;
}

TEST(PngFileTest, PixelsReadBackExactlyWithTheTopRowFirst) {
    auto file = std::filesystem::temp_directory_path() / ("curbside-png-" + std::to_string(::getpid()) + ".png");
    for (glm::ivec2 size : {glm::ivec2{1, 1}, glm::ivec2{3, 2}, glm::ivec2{257, 5}}) {
        Pixels written = pattern(size);
        std::string error;
        ASSERT_TRUE(writePng(file.string(), written, error)) << error;
        int w = 0, h = 0, channels = 0;
        unsigned char* read = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
        ASSERT_TRUE(read) << stbi_failure_reason();
        ASSERT_EQ(glm::ivec2(w, h), size);
        EXPECT_EQ(channels, 4);
        std::size_t row = static_cast<std::size_t>(w) * 4;
        for (int y = 0; y < h; ++y)   // the file's row y is the pixels' row h - 1 - y
            EXPECT_EQ(0, std::memcmp(read + row * static_cast<std::size_t>(y),
                                     &written.rgba[row * static_cast<std::size_t>(h - 1 - y)], row))
                << size.x << "x" << size.y << " row " << y;
        stbi_image_free(read);
    }
    std::filesystem::remove(file);
}

TEST(PngFileTest, AnUnwritablePlaceIsNamed) {
    std::string error;
    EXPECT_FALSE(writePng("/no/such/folder/shot.png", pattern({2, 2}), error));
    EXPECT_NE(error.find("/no/such/folder/shot.png"), std::string::npos);
}

}  // namespace
}  // namespace render_test
