// libFuzzer target for the replay-file reader. Each input is read twice: as a whole file,
// and as a payload behind a correct envelope, so the fuzzer gets past the checksum to the
// tape's checks. A file that reads must write back to a file that reads the same, and
// writes again to the very same bytes; one that does not read must say why and hand out
// nothing.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/replay/replay_file.h"

namespace {

void check(std::string_view bytes) {
    game::Replay replay;
    std::string problem;
    if (!game::decodeReplayFile(bytes, replay, problem)) {
        if (problem.empty() || !(replay == game::Replay{})) __builtin_trap();
        return;
    }
    std::string written = game::encodeReplayFile(replay);
    game::Replay again;
    if (!game::decodeReplayFile(written, again, problem) || !(again == replay)) __builtin_trap();
    if (game::encodeReplayFile(again) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(bytes);
    check(game::sealReplayPayload(bytes));
    return 0;
}
