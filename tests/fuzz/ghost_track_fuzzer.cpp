// libFuzzer target for the ghost-track reader, read as a whole file and as a payload behind
// a correct envelope. A track that reads writes back to one that reads with as many poses;
// one that does not read says why and hands out none.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/replay/ghost_track.h"

namespace {

void check(std::string_view bytes) {
    game::GhostTrack track;
    std::string problem;
    if (!game::GhostTrack::decode(bytes, track, problem)) {
        if (problem.empty() || !track.empty()) __builtin_trap();
        return;
    }
    game::GhostTrack again;
    if (!game::GhostTrack::decode(track.encode(), again, problem) || again.poses().size() != track.poses().size() ||
        again.level != track.level || again.vehicle != track.vehicle)
        __builtin_trap();
    (void)track.at(1e9f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(bytes);
    check(game::GhostTrack::sealPayload(bytes));
    return 0;
}
