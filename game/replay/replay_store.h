// ReplayStore: replay files in the save folder's "replays" folder. A save writes the whole
// file atomically; a load refuses a missing, oversized, damaged or foreign file with the
// reason in one line.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "game/replay/replay_file.h"

namespace game {

class ReplayStore {
public:
    static constexpr const char* kLastRun = "last.replay";
    static std::string bestRunOf(int level) { return "level_" + std::to_string(level) + ".replay"; }

    explicit ReplayStore(const std::filesystem::path& saveDir) : folder_(saveDir / "replays") {}

    std::filesystem::path file(std::string_view name) const { return folder_ / name; }
    // False with `error` set when the file could not be written (the old one is kept).
    bool save(std::string_view name, const Replay& replay, std::string& error) const;
    // False with `problem` set: "<file>: checksum mismatch", "<file>: no such file"...
    static bool load(const std::filesystem::path& file, Replay& replay, std::string& problem);

private:
    std::filesystem::path folder_;
};

}  // namespace game
