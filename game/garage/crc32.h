// CRC-32 (the IEEE polynomial of zip and PNG), for the save file's checksum.
#pragma once
#include <cstdint>
#include <string_view>

namespace game {

std::uint32_t crc32(std::string_view bytes);

}  // namespace game
