// ReplayStore: the replay and ghost files in the save folder's "replays" folder. A save
// writes the whole file atomically; a load refuses a missing, oversized, damaged or foreign
// file with the reason in one line.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "game/replay/ghost_track.h"
#include "game/replay/replay_file.h"

namespace game {

class ReplayStore {
public:
    static constexpr const char* kLastRun = "last.replay";
    static std::string bestRunOf(int level) { return "level_" + std::to_string(level) + ".replay"; }
    static std::string ghostOf(int level) { return "level_" + std::to_string(level) + ".ghost"; }

    explicit ReplayStore(const std::filesystem::path& saveDir) : folder_(saveDir / "replays") {}

    std::filesystem::path file(std::string_view name) const { return folder_ / name; }
    // False with `error` set when the file could not be written (the old one is kept).
    bool save(std::string_view name, const Replay& replay, std::string& error) const;
    bool save(std::string_view name, const GhostTrack& ghost, std::string& error) const;
    // False with `problem` set: "<file>: checksum mismatch", "<file>: no such file"...
    static bool load(const std::filesystem::path& file, Replay& replay, std::string& problem);
    static bool load(const std::filesystem::path& file, GhostTrack& ghost, std::string& problem);

private:
    bool write(std::string_view name, std::string_view bytes, std::string& error) const;
    static bool read(const std::filesystem::path& file, std::string& bytes, std::string& problem);

    std::filesystem::path folder_;
};

}  // namespace game
