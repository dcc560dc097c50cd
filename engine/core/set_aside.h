// Damaged files are set aside, never deleted: renamed to "<file>.bad-1", "<file>.bad-2", ...
// the first name nobody took, so the player (or support) can still look at them.
#pragma once
#include <filesystem>
#include <string>

namespace engine {

// The name `file` now has; empty with `error` set when it could not be moved.
std::filesystem::path setAsideDamaged(const std::filesystem::path& file, std::string& error);

// `file` with `suffix` added to its name ("prefs.sqlite3" + "-wal").
std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix);

}  // namespace engine
