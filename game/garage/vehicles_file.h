// The vehicles file: the garage's array of VehicleInfo records as a self-describing,
// versioned binary. All numbers are little-endian.
//
//   header   8 bytes  magic "CURBVEH\x1A"
//            u32      format version (1)
//            u32      payload length: exactly the bytes after the header
//            u32      CRC-32 of the payload
//   payload  u16 len + bytes   the root's type name, "VehicleInfo[]"
//            u32               record count
//            per record: u16 field count, then per field:
//              u16 len + bytes   field name
//              u8                type: 0 absent, 1 string, 2 float32, 3 int32, 4 bool
//              value             string: u32 len + UTF-8; float32, int32: 4 bytes; bool: 1 byte (0 or 1)
//
// Every record is written with all eleven fields by name, in declaration order. Reading
// checks everything against the file's own length and sane limits and never reads out of
// bounds; a record may lack fields (they keep the garage's values) and may carry fields
// this build does not know (skipped), so the format can grow without losing purchases.
#pragma once
#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/garage/vehicle_info.h"

namespace game {

// A record as the file gave it: `present` marks the fields it carried, in field order.
struct StoredVehicle {
    VehicleInfo info;
    std::bitset<kVehicleInfoFields.size()> present;
};

std::string encodeVehiclesFile(std::span<const VehicleInfo> records);
// A payload behind a correct header (length and checksum): for tests and the fuzzer, which
// must reach the payload checks past the checksum.
std::string sealVehiclesPayload(std::string_view payload);
// False with `problem` set ("checksum mismatch", "truncated at byte 40"...) when the bytes
// are not a good vehicles file; `out` is then left empty.
bool decodeVehiclesFile(std::string_view bytes, std::vector<StoredVehicle>& out, std::string& problem);
// `into` with the fields the stored record carried.
VehicleInfo overlay(const VehicleInfo& into, const StoredVehicle& stored);

}  // namespace game
