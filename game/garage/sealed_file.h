// Sealed file: the envelope of the game's binary save files. All numbers little-endian.
//
//   8 bytes  magic, naming the kind of file
//   u32      format version
//   u32      payload length: exactly the bytes after the header
//   u32      CRC-32 of the payload
//   payload
//
// Opening checks the envelope before anyone reads the payload, so a truncated, padded,
// damaged or foreign file is refused with the reason.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct SealedKind {
    std::string_view magic;   // 8 bytes
    std::uint32_t version;
    std::string_view noun;    // "a vehicles file", for messages
};

inline constexpr std::size_t kSealedHeaderSize = 20;

std::string seal(const SealedKind& kind, std::string_view payload);
// The payload, or false with `problem` set ("checksum mismatch", "too short (3 bytes)"...).
bool unseal(const SealedKind& kind, std::string_view bytes, std::string_view& payload, std::string& problem);

}  // namespace game
