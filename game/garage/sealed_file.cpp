/*
 * Wraps a payload in a checked header and opens it again. seal() and unseal() must agree on the
 * layout: moving or widening a field in one means changing the writes, the read offsets 8, 12 and
 * 16, and kSealedHeaderSize together.
 */
#include "game/garage/sealed_file.h"

#include "game/garage/byte_writer.h"
#include "game/garage/crc32.h"

namespace game {

namespace {
std::uint32_t readU32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    // Lowest byte first: 2C 01 00 00 gives 44 + 256 = 300. The unsigned char cast keeps bytes from
    // 80 up from being sign-extended.
    for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return v;
}
}  // namespace

std::string seal(const SealedKind& kind, std::string_view payload) {
    ByteWriter w;
    w.reserve(kSealedHeaderSize + payload.size());
    for (char c : kind.magic) w.u8(static_cast<std::uint8_t>(c));
    w.u32(kind.version);
    w.u32(static_cast<std::uint32_t>(payload.size()));
    w.u32(crc32(payload));
    return w.take() + std::string(payload);
}

bool unseal(const SealedKind& kind, std::string_view bytes, std::string_view& payload, std::string& problem) {
    // The size check must stay first, as it keeps the header reads below in range. `problem` must
    // be empty on entry, because the result is judged by it.
    if (bytes.size() < kSealedHeaderSize) problem = "too short (" + std::to_string(bytes.size()) + " bytes)";
    else if (bytes.substr(0, kind.magic.size()) != kind.magic) problem = "not " + std::string(kind.noun) + " (bad magic)";
    else if (readU32(bytes, 8) != kind.version)
        problem = "format version " + std::to_string(readU32(bytes, 8)) + " is not supported";
    else if (readU32(bytes, 12) != bytes.size() - kSealedHeaderSize)
        problem = "length mismatch: the header says " + std::to_string(readU32(bytes, 12)) + " bytes follow, the file has " +
                  std::to_string(bytes.size() - kSealedHeaderSize);
    else if (readU32(bytes, 16) != crc32(bytes.substr(kSealedHeaderSize))) problem = "checksum mismatch";
    if (!problem.empty()) return false;
    // The payload is a view into `bytes`, so it is valid only as long as that buffer.
    payload = bytes.substr(kSealedHeaderSize);
    return true;
}

}  // namespace game
