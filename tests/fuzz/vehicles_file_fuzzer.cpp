// libFuzzer target for the vehicles-file reader. Each input is read twice: as a whole file,
// and as a payload behind a correct header, so the fuzzer gets past the checksum to the
// record checks. A file that reads must write back to the same bytes; one that does not
// must say why and hand out no records.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/garage/vehicles_file.h"

namespace {

void check(std::string_view bytes) {
    std::vector<game::StoredVehicle> records;
    std::string problem;
    if (!game::decodeVehiclesFile(bytes, records, problem)) {
        if (problem.empty() || !records.empty()) __builtin_trap();
        return;
    }
    std::vector<game::VehicleInfo> infos;
    for (const auto& r : records) infos.push_back(game::overlay(game::VehicleInfo{}, r));
    std::string written = game::encodeVehiclesFile(infos);
    std::vector<game::StoredVehicle> again;
    if (!game::decodeVehiclesFile(written, again, problem) || again.size() != records.size()) __builtin_trap();
    std::vector<game::VehicleInfo> infosAgain;
    for (const auto& r : again) infosAgain.push_back(game::overlay(game::VehicleInfo{}, r));
    if (game::encodeVehiclesFile(infosAgain) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(bytes);
    check(game::sealVehiclesPayload(bytes));
    return 0;
}
