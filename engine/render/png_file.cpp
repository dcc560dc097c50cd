/*
 * Builds a PNG in memory, then writes it out in one go. encodePng filters the rows, deflates them
 * into one zlib stream and wraps that in chunks, header first and end mark last. An empty string
 * stands for failure, and writePng checks for it before opening the path, so a picture that cannot
 * be encoded does not empty an existing file.
 */
#include "engine/render/png_file.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kFilterSub = 1;   // each byte minus the same byte of the pixel before

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data, std::size_t size) {
    putBigEndian(out, static_cast<std::uint32_t>(size));
    // The length counts the data alone, but the checksum covers type and data, so its start is
    // taken after the length.
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    putBigEndian(out, static_cast<std::uint32_t>(crc));
}

// The image's rows, top first, each behind its filter byte.
std::vector<std::uint8_t> filteredRows(const Pixels& p) {
    std::size_t row = static_cast<std::size_t>(p.size.x) * 4;
    std::vector<std::uint8_t> out((row + 1) * static_cast<std::size_t>(p.size.y));
    for (int y = 0; y < p.size.y; ++y) {
        // Source rows run bottom to top and PNG wants the top first: of 3 rows, y 0 reads row 2.
        const std::uint8_t* src = &p.rgba[row * static_cast<std::size_t>(p.size.y - 1 - y)];
        std::uint8_t* dst = &out[(row + 1) * static_cast<std::size_t>(y)];
        dst[0] = kFilterSub;
        std::memcpy(dst + 1, src, 4);
        // The difference wraps at 256 and a decoder's sum wraps back: 5 after 250 is stored as 11.
        for (std::size_t i = 4; i < row; ++i) dst[1 + i] = static_cast<std::uint8_t>(src[i] - src[i - 4]);
    }
    return out;
}

bool deflateFast(const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out) {
    // compressBound gives the worst case, so the output fits; compress2 then sets size to the real
    // length, and the second resize trims to it.
    uLongf size = compressBound(static_cast<uLong>(in.size()));
    out.resize(size);
    if (compress2(out.data(), &size, in.data(), static_cast<uLong>(in.size()), Z_BEST_SPEED) != Z_OK) return false;
    out.resize(size);
    return true;
}

}  // namespace

std::string encodePng(const Pixels& pixels) {
    std::vector<std::uint8_t> compressed;
    if (pixels.size.x <= 0 || pixels.size.y <= 0 || !deflateFast(filteredRows(pixels), compressed)) return {};
    std::vector<std::uint8_t> file(kSignature.begin(), kSignature.end());
    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(pixels.size.x));
    putBigEndian(header, static_cast<std::uint32_t>(pixels.size.y));
    header.insert(header.end(), {8, 6, 0, 0, 0});   // 8 bits, RGBA, deflate, adaptive filters, no interlace
    chunk(file, "IHDR", header.data(), header.size());
    chunk(file, "IDAT", compressed.data(), compressed.size());
    chunk(file, "IEND", nullptr, 0);
    return {file.begin(), file.end()};
}

bool writePng(const std::string& path, const Pixels& pixels, std::string& error) {
    std::string file = encodePng(pixels);
    if (file.empty()) {
        error = "cannot encode the picture for " + path;
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    // Closing flushes the last buffered bytes, so a write that fails only then is still caught by
    // the check below.
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
