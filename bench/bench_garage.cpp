// bench_garage: the vehicles file of a 50-vehicle garage: encoding and decoding in memory,
// loading from disk (read + checks), saving (backup + atomic write with fsync), and the
// garage behaviour's whole Load into 50 vehicles.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdlib.h>

#include "engine/core/engine.h"
#include "game/garage/save_load_vehicles_data.h"
#include "game/garage/vehicle_data.h"
#include "game/garage/vehicles_file.h"
#include "game/garage/vehicles_file_store.h"

namespace {

namespace fs = std::filesystem;
constexpr int kVehicles = 50;

// Makes records that differ from one another yet are the same on each call. For i = 7 the varying
// values are "Vehicle 8", 47, 3500, true and 2; only the first record has false. The values are
// positional, so they must follow the field order of VehicleInfo.
std::vector<game::VehicleInfo> garage() {
    std::vector<game::VehicleInfo> out;
    for (int i = 0; i < kVehicles; ++i)
        out.push_back({"Vehicle " + std::to_string(i + 1), 40.0f + i, 55, 60, 20, 30, 70, 500 * i, i > 0, i % 5, 10});
    return out;
}

fs::path freshDir() {
    // mkdtemp writes the chosen name over the six X characters, so it needs a writable string; the
    // returned path copies the result before that string is destroyed.
    std::string pattern = (fs::temp_directory_path() / "curbside-bench-XXXXXX").string();
    return fs::path(::mkdtemp(pattern.data()));
}

void BM_Encode50(benchmark::State& state) {
    auto records = garage();
    for (auto _ : state) benchmark::DoNotOptimize(game::encodeVehiclesFile(records));
}
BENCHMARK(BM_Encode50);

void BM_Decode50(benchmark::State& state) {
    // Encoded once outside the loop, so only decoding is timed.
    std::string bytes = game::encodeVehiclesFile(garage());
    std::vector<game::StoredVehicle> out;
    std::string problem;
    for (auto _ : state) benchmark::DoNotOptimize(game::decodeVehiclesFile(bytes, out, problem));
    // Passes times file size lets the library report throughput as well as time.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Decode50);

void BM_LoadFromDisk50(benchmark::State& state) {
    fs::path dir = freshDir();
    engine::Log log;
    // Echo is off so that printing log lines does not enter the timings.
    log.setEcho(false);
    game::VehiclesFileStore store(dir / "vehiclesInfo.dat", log);
    // Writes the file that the timed reads need.
    store.save(garage());
    for (auto _ : state) benchmark::DoNotOptimize(store.read());
    fs::remove_all(dir);
}
BENCHMARK(BM_LoadFromDisk50)->Unit(benchmark::kMicrosecond);

void BM_SaveToDisk50(benchmark::State& state) {
    fs::path dir = freshDir();
    engine::Log log;
    log.setEcho(false);
    game::VehiclesFileStore store(dir / "vehiclesInfo.dat", log);
    auto records = garage();
    // Only the first pass finds an empty folder; later ones save over an existing file.
    for (auto _ : state) benchmark::DoNotOptimize(store.save(records));
    fs::remove_all(dir);
}
BENCHMARK(BM_SaveToDisk50)->Unit(benchmark::kMicrosecond);

// The garage's start-up read: the file into the 50 vehicles' records.
void BM_GarageLoad50(benchmark::State& state) {
    fs::path dir = freshDir();
    engine::Engine::Options options;
    options.saveDir = dir.string();
    engine::Engine engine(options);
    engine.log().setEcho(false);
    engine::Object& parent = engine.scene().createObject("Garage");
    // Inactive until the children and their records are in place, so that nothing below it becomes
    // active half built.
    parent.setActive(false);
    auto& saveLoad = parent.addComponent<game::SaveLoadVehiclesData>();
    saveLoad.VehiclesParent = &parent;
    for (const auto& info : garage()) parent.addChild(info.VehicleName).addComponent<game::VehicleData>().info = info;
    parent.setActive(true);
    // Puts the file in the engine's save folder before the first timed Load.
    saveLoad.Save();
    for (auto _ : state) {
        saveLoad.Load();
        // Cleared on each pass so that log entries do not pile up over many iterations; the
        // clearing is timed too.
        engine.log().clear();
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_GarageLoad50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
