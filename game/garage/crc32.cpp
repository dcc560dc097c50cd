/*
 * Computes the checksum a byte at a time from a table built at compile time.
 */
#include "game/garage/crc32.h"

#include <array>

namespace game {

namespace {
constexpr std::array<std::uint32_t, 256> makeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // One step per bit, low bit first: 128 shifts down to 1 in seven steps, and the eighth
        // gives 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto kTable = makeTable();
}  // namespace

std::uint32_t crc32(std::string_view bytes) {
    // Empty input returns 0, since both inversions cancel.
    std::uint32_t c = 0xFFFFFFFFu;
    for (char b : bytes) c = kTable[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

}  // namespace game
