/*
 * Moves replays and ghosts between memory and disk. Both kinds share the same write and read and
 * differ only in how they are encoded. Saving makes sure of the folder first; loading takes a full
 * path, so it needs no store object.
 */
#include "game/replay/replay_store.h"

#include "engine/platform/paths.h"

namespace game {

namespace {
// Hours of driving; a bigger file is not ours.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;
}  // namespace

bool ReplayStore::write(std::string_view name, std::string_view bytes, std::string& error) const {
    return engine::ensureDir(folder_, error) && engine::writeFileAtomically(file(name), bytes, error);
}

bool ReplayStore::read(const std::filesystem::path& file, std::string& bytes, std::string& problem) {
    bool missing = false;
    if (engine::readSmallFile(file, kMaxFileBytes, bytes, missing, problem)) return true;
    if (missing) problem = "no such file";
    return false;
}

bool ReplayStore::save(std::string_view name, const Replay& replay, std::string& error) const {
    return write(name, encodeReplayFile(replay), error);
}

bool ReplayStore::save(std::string_view name, const GhostTrack& ghost, std::string& error) const {
    return write(name, ghost.encode(), error);
}

bool ReplayStore::load(const std::filesystem::path& file, Replay& replay, std::string& problem) {
    std::string bytes, why;
    // Decoding runs only after a good read, so `why` holds the first thing that went wrong. A
    // failed read leaves `replay` untouched, while a failed decode resets it.
    if (read(file, bytes, why) && decodeReplayFile(bytes, replay, why)) return true;
    problem = file.string() + ": " + why;
    return false;
}

bool ReplayStore::load(const std::filesystem::path& file, GhostTrack& ghost, std::string& problem) {
    std::string bytes, why;
    if (read(file, bytes, why) && GhostTrack::decode(bytes, ghost, why)) return true;
    problem = file.string() + ": " + why;
    return false;
}

}  // namespace game
