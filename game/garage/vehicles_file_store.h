// VehiclesFileStore: the vehicles file on disk. A save writes the whole file atomically
// (temporary file, fsync, rename), after keeping the file it replaces, if that one reads
// back good, as "<file>.bak". A damaged file is set aside as "<file>.bad-N", never deleted.
// Problems are logged here, one line each.
#pragma once
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "game/garage/vehicles_file.h"

namespace game {

class VehiclesFileStore {
public:
    // Writes bytes to a path atomically; false with an error when the old file is untouched.
    using Writer = std::function<bool(const std::filesystem::path&, std::string_view, std::string&)>;
    enum class Status { Missing, Good, Damaged };
    struct Contents {
        Status status = Status::Missing;
        std::vector<StoredVehicle> records;
        std::string problem;   // what is wrong with a damaged file
    };

    VehiclesFileStore(std::filesystem::path file, engine::Log& log);
    VehiclesFileStore(std::filesystem::path file, engine::Log& log, Writer writer);

    const std::filesystem::path& file() const { return file_; }
    std::filesystem::path backup() const;

    Contents read() const;
    Contents readBackup() const;
    // Renames the damaged file out of the way; the new path, or empty when it could not.
    std::filesystem::path setAside() const;
    bool save(std::span<const VehicleInfo> records) const;

private:
    engine::Log& log_;
    std::filesystem::path file_;
    Writer writer_;
};

}  // namespace game
