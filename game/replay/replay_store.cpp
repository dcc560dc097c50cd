#include "game/replay/replay_store.h"

#include "engine/platform/paths.h"

namespace game {

namespace {
// Hours of driving; a bigger file is not a replay.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;
}  // namespace

bool ReplayStore::save(std::string_view name, const Replay& replay, std::string& error) const {
    return engine::ensureDir(folder_, error) && engine::writeFileAtomically(file(name), encodeReplayFile(replay), error);
}

bool ReplayStore::load(const std::filesystem::path& file, Replay& replay, std::string& problem) {
    std::string bytes, why;
    bool missing = false;
    if (!engine::readSmallFile(file, kMaxFileBytes, bytes, missing, why)) why = missing ? "no such file" : why;
    else if (decodeReplayFile(bytes, replay, why)) return true;
    problem = file.string() + ": " + why;
    return false;
}

}  // namespace game
