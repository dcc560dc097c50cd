// The replay file: one level run, enough to drive it again exactly. All numbers
// little-endian, inside the sealed envelope (magic "CURBRPL\x1A", version 1, length,
// CRC-32 of the payload):
//
//   u16 level, u16 vehicle       the numbers played
//   u32 seed                     the random seed the run started from
//   u64 level data hash          of the level and of the vehicle as they were built:
//   u64 vehicle data hash        a replay drives only the same ones
//   f32 physics step length      at the start
//   u8  outcome                  LevelStatus: Complete, Fail or TimeUp
//   f32 seconds taken            as the level counted them when the outcome came
//   tape                         InputTape: frame lengths, drive steps, button presses
//
// Reading checks every count and value against the file's own length and sane limits,
// and a tape must be read to the last byte.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "game/play/level_manager.h"
#include "game/replay/input_tape.h"

namespace game {

struct Replay {
    static constexpr int kMaxNumber = 9999;   // level and vehicle numbers
    int level = 1;
    int vehicle = 1;
    std::uint32_t seed = 0;
    std::uint64_t levelHash = 0;
    std::uint64_t vehicleHash = 0;
    float fixedDeltaTime = 0.02f;
    LevelManager::LevelStatus outcome = LevelManager::LevelStatus::Complete;
    float seconds = 0;
    InputTape tape;
    bool operator==(const Replay&) const = default;
};

std::string encodeReplayFile(const Replay& replay);
// A payload behind a correct envelope: for tests and the fuzzer, which must get past the
// checksum to the payload checks.
std::string sealReplayPayload(std::string_view payload);
// False with `problem` set ("checksum mismatch", "truncated at byte 40"...) when the bytes
// are not a good replay file.
bool decodeReplayFile(std::string_view bytes, Replay& out, std::string& problem);

}  // namespace game
