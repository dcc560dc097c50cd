// ByteReader: reads what ByteWriter wrote, checked against the bytes there are. The first
// read past the end (or any failure) fails, names its offset, and every later read fails.
#pragma once
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class ByteReader {
public:
    // `base`: the offset of `data` in its file, for messages.
    ByteReader(std::string_view data, std::size_t base, std::string& problem)
        : data_(data), base_(base), problem_(problem) {}
    std::size_t left() const { return data_.size() - at_; }
    bool bytes(std::size_t n, std::string_view& out) {
        if (!problem_.empty()) return false;
        if (left() < n) return fail("truncated at byte " + std::to_string(base_ + at_));
        out = data_.substr(at_, n);
        at_ += n;
        return true;
    }
    template <class U>
    bool number(U& out) {
        std::string_view b;
        if (!bytes(sizeof(U), b)) return false;
        out = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i) out |= static_cast<U>(static_cast<unsigned char>(b[i])) << (8 * i);
        return true;
    }
    bool f32(float& out) {
        std::uint32_t bits = 0;
        if (!number(bits)) return false;
        out = std::bit_cast<float>(bits);
        return true;
    }
    // Only the shortest form of each number reads: one value, one spelling.
    bool varint(std::uint64_t& out) {
        out = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            std::uint8_t byte = 0;
            if (!number(byte)) return false;
            bool last = !(byte & 0x80);
            if ((last && byte == 0 && shift > 0) || (shift == 63 && byte > 1)) break;
            out |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if (last) return true;
        }
        return fail("a malformed number before byte " + std::to_string(base_ + at_));
    }
    static std::int64_t unzigzag(std::uint64_t v) { return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1); }
    bool signedVarint(std::int64_t& out) {
        std::uint64_t raw = 0;
        if (!varint(raw)) return false;
        out = unzigzag(raw);
        return true;
    }
    bool shortText(std::string_view& out) {
        std::uint16_t length = 0;
        return number(length) && bytes(length, out);
    }
    bool fail(std::string problem) {
        if (problem_.empty()) problem_ = std::move(problem);
        return false;
    }

private:
    std::string_view data_;
    std::size_t at_ = 0;
    std::size_t base_;
    std::string& problem_;
};

}  // namespace game
