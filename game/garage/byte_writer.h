// ByteWriter: little-endian numbers, length-prefixed texts and variable-length integers
// appended to a byte string, for the game's binary save files.
#pragma once
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class ByteWriter {
public:
    void reserve(std::size_t bytes) { out_.reserve(bytes); }
    void u8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void u16(std::uint16_t v) { little(v, 2); }
    void u32(std::uint32_t v) { little(v, 4); }
    void u64(std::uint64_t v) { little(v, 8); }
    void f32(float v) { u32(std::bit_cast<std::uint32_t>(v)); }
    // Seven bits a byte, low first; the top bit says more follow.
    void varint(std::uint64_t v) {
        for (; v >= 0x80; v >>= 7) u8(static_cast<std::uint8_t>(v | 0x80));
        u8(static_cast<std::uint8_t>(v));
    }
    // Small numbers of either sign in few bytes: 0, -1, 1, -2... as 0, 1, 2, 3...
    static std::uint64_t zigzag(std::int64_t v) {
        return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
    }
    void signedVarint(std::int64_t v) { varint(zigzag(v)); }
    void shortText(std::string_view s) {
        u16(static_cast<std::uint16_t>(s.size()));
        out_ += s;
    }
    void longText(std::string_view s) {
        u32(static_cast<std::uint32_t>(s.size()));
        out_ += s;
    }
    std::size_t size() const { return out_.size(); }
    std::string take() { return std::move(out_); }

private:
    void little(std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    std::string out_;
};

}  // namespace game
