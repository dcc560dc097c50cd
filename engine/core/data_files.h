// DataFiles: the JSON files one scene load may read (its includes and prefabs), each read
// once and kept for the rest of the load. A name from a scene file is a relative path that
// must lead inside one of the load's folders (the data folder, and the folder of the scene
// file being loaded): absolute paths, ".." steps out of them, links pointing out of them
// and anything but a regular file are refused.
#pragma once
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/json_reader.h"

namespace engine {

// All the files of one load together, each counted once, may hold this many bytes.
constexpr std::size_t kMaxLoadBytes = std::size_t{64} << 20;

class DataFiles {
public:
    // `folders`: where named files may live; the first is the data folder, which messages
    // name files relative to.
    explicit DataFiles(std::vector<std::filesystem::path> folders);

    // The file `name` means, looked for beside `baseDir` and then in the data folder;
    // empty with `problem` set when it is missing or not allowed.
    std::filesystem::path resolve(const std::string& name, const std::filesystem::path& baseDir, std::string& problem) const;

    // The parsed document of a resolved file, read on first use. Null when it could not be
    // read; the problem is reported to `problem` only on that first use (empty later).
    const Json* document(const std::filesystem::path& file, std::string& problem);

    // A file's name for messages: relative to the data folder's parent ("assets/levels/x.json").
    std::string displayName(const std::filesystem::path& file) const;

private:
    struct Folder {
        std::filesystem::path given;       // absolute, as named
        std::filesystem::path canonical;   // links resolved
    };
    bool inside(const std::filesystem::path& path, bool canonical) const;

    std::vector<Folder> folders_;
    std::map<std::string, std::unique_ptr<const Json>> documents_;   // null: unreadable
    mutable std::map<std::string, std::string> names_;   // displayName's, each asked of the disk once
    std::size_t bytesRead_ = 0;
};

// The file an asset name from a scene (a mesh, a material, a picture, a sound) means inside
// `folder`, by the same rules; empty with `problem` set when there is none, it lies outside,
// or it is not a regular file.
std::filesystem::path assetFile(const std::filesystem::path& folder, const std::string& name, std::string& problem);

}  // namespace engine
