/*
 * Turns file names from a scene into real paths inside the allowed folders, and reads each JSON
 * document once. resolve() tests a name twice, first as written and then with links followed, to
 * catch both .. steps and links that lead out. document() caches what it reads, failures included,
 * and counts the bytes toward the limit of the whole load.
 */
#include "engine/core/data_files.h"

#include <algorithm>

namespace engine {

namespace fs = std::filesystem;

namespace {

// True when `path` is `folder` itself or below it, comparing whole components.
bool below(const fs::path& path, const fs::path& folder) {
    // With folder /a/data, the path /a/database/x differs at the component data and is refused,
    // while /a/data/x uses up the whole folder and passes.
    auto [folderEnd, pathAt] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    // A trailing separator in the folder name shows up as one empty last component.
    return folderEnd == folder.end() || (std::next(folderEnd) == folder.end() && folderEnd->empty());
}

fs::path absoluteNormal(const fs::path& p) {
    std::error_code ec;
    fs::path full = fs::absolute(p, ec);
    return (ec ? p : full).lexically_normal();
}

}  // namespace

DataFiles::DataFiles(std::vector<fs::path> folders) {
    for (const fs::path& f : folders) {
        if (f.empty()) continue;
        std::error_code ec;
        fs::path canonical = fs::canonical(f, ec);
        // A folder that cannot be resolved on disk, for example because it does not exist, keeps
        // its absolute name in both fields.
        folders_.push_back({absoluteNormal(f), ec ? absoluteNormal(f) : canonical});
    }
}

bool DataFiles::inside(const fs::path& path, bool canonical) const {
    return std::any_of(folders_.begin(), folders_.end(),
                       [&](const Folder& f) { return below(path, canonical ? f.canonical : f.given); });
}

fs::path DataFiles::resolve(const std::string& name, const fs::path& baseDir, std::string& problem) const {
    fs::path relative(name);
    if (name.empty()) {
        problem = "an empty file name";
        return {};
    }
    if (relative.has_root_path()) {
        problem = "'" + clipped(name) + "' is an absolute path; name a file inside the data folder";
        return {};
    }
    std::vector<fs::path> candidates{absoluteNormal(baseDir / relative)};
    if (!folders_.empty()) candidates.push_back(absoluteNormal(folders_.front().given / relative));
    bool escaped = false;
    for (const fs::path& candidate : candidates) {
        if (!inside(candidate, false)) {
            escaped = true;
            continue;
        }
        std::error_code ec;
        fs::path real = fs::canonical(candidate, ec);
        // A missing file is no error yet: the next candidate is tried.
        if (ec) continue;
        if (!inside(real, true)) {
            problem = "'" + clipped(name) + "' is a link leading outside the data folder";
            return {};
        }
        return real;
    }
    problem = escaped ? "'" + clipped(name) + "' leads outside the data folder" : "no file '" + clipped(name) + "'";
    return {};
}

const Json* DataFiles::document(const fs::path& file, std::string& problem) {
    // The entry goes in before the read, so a file that fails leaves a null behind and is not read
    // again.
    auto [at, added] = documents_.try_emplace(file.string());
    if (!added) return at->second.get();
    std::string bytes;
    std::size_t allowance = std::min(kMaxJsonFileBytes, kMaxLoadBytes - bytesRead_);
    if (!readDataFile(file, allowance, bytes, problem)) {
        // Here the tighter limit was what remained for the whole load, not the limit for one file,
        // so the message is replaced.
        if (allowance < kMaxJsonFileBytes && problem == tooLarge(allowance))
            problem = "the scene's files together hold more than " + std::to_string(kMaxLoadBytes) + " bytes";
        problem = displayName(file) + ": " + problem;
        return nullptr;
    }
    bytesRead_ += bytes.size();
    Json doc = parseJson(bytes, displayName(file), problem);
    if (!problem.empty()) return nullptr;
    at->second = std::make_unique<const Json>(std::move(doc));
    return at->second.get();
}

fs::path assetFile(const fs::path& folder, const std::string& name, std::string& problem) {
    // resolve() also accepts directories, so the kind of file is checked afterwards.
    fs::path file = DataFiles({folder}).resolve(name, folder, problem);
    std::error_code ec;
    if (!file.empty() && !fs::is_regular_file(file, ec)) {
        problem = "'" + clipped(name) + "' is not a regular file";
        return {};
    }
    return file;
}

std::string DataFiles::displayName(const fs::path& file) const {
    if (folders_.empty()) return file.string();
    auto [at, added] = names_.try_emplace(file.string());
    if (!added) return at->second;
    std::error_code ec;
    // With the data folder at /g/assets, the file /g/assets/levels/x.json is named
    // assets/levels/x.json; one outside /g keeps its full path.
    fs::path rel = fs::relative(file, folders_.front().canonical.parent_path(), ec);
    at->second = ec || rel.empty() || rel.string().starts_with("..") ? file.string() : rel.string();
    return at->second;
}

}  // namespace engine
