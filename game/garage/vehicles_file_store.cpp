/*
 * Reads and writes the vehicles file and its backup through the engine's file helpers and the
 * encoder and decoder. Both reads go through readAt, which sorts the outcome into missing, good or
 * damaged. save first copies the present file to the backup if it decodes, then writes the new
 * one, both with the writer given at construction.
 */
#include "game/garage/vehicles_file_store.h"

#include "engine/core/set_aside.h"
#include "engine/platform/paths.h"

namespace game {

namespace fs = std::filesystem;

namespace {
// Far above any garage's file; a bigger file is not ours.
constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

using engine::withSuffix;

VehiclesFileStore::Contents readAt(const fs::path& file) {
    VehiclesFileStore::Contents c;
    std::string bytes;
    bool missing = false;
    if (!engine::readSmallFile(file, kMaxFileBytes, bytes, missing, c.problem)) {
        // A failed read for any reason but a missing file counts as damaged, with the reason in
        // c.problem.
        c.status = missing ? VehiclesFileStore::Status::Missing : VehiclesFileStore::Status::Damaged;
        return c;
    }
    bool good = decodeVehiclesFile(bytes, c.records, c.problem);
    c.status = good ? VehiclesFileStore::Status::Good : VehiclesFileStore::Status::Damaged;
    return c;
}
}  // namespace

VehiclesFileStore::VehiclesFileStore(fs::path file, engine::Log& log)
    : VehiclesFileStore(std::move(file), log, engine::writeFileAtomically) {}

VehiclesFileStore::VehiclesFileStore(fs::path file, engine::Log& log, Writer writer)
    : log_(log), file_(std::move(file)), writer_(std::move(writer)) {}

fs::path VehiclesFileStore::backup() const { return withSuffix(file_, ".bak"); }

VehiclesFileStore::Contents VehiclesFileStore::read() const { return readAt(file_); }

VehiclesFileStore::Contents VehiclesFileStore::readBackup() const { return readAt(backup()); }

fs::path VehiclesFileStore::setAside() const {
    std::string error;
    fs::path aside = engine::setAsideDamaged(file_, error);
    if (aside.empty()) log_.write("Could not set the damaged " + file_.string() + " aside: " + error + "; it will be replaced");
    return aside;
}

bool VehiclesFileStore::save(std::span<const VehicleInfo> records) const {
    std::string previous, problem, error;
    bool missing = false;
    std::vector<StoredVehicle> check;
    // The order of the tests matters: a damaged or unreadable file ends the chain before the
    // writer runs, so it cannot overwrite a good backup. A failed backup is only logged, and the
    // new file is still written.
    if (engine::readSmallFile(file_, kMaxFileBytes, previous, missing, problem) && decodeVehiclesFile(previous, check, problem) &&
        !writer_(backup(), previous, error))
        log_.write("Could not keep a backup of " + file_.string() + ": " + error);
    if (writer_(file_, encodeVehiclesFile(records), error)) return true;
    log_.write("Vehicles not saved, the previous file is kept: " + error);
    return false;
}

}  // namespace game
