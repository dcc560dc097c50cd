// Paths: where the game keeps its saves and finds its assets.
//   save folder: --save-dir, else $CURBSIDE_SAVE_DIR, else $XDG_DATA_HOME/curbside, else
//                ~/.local/share/curbside (created on first use)
//   assets:      --data, else assets/ beside the executable or in the source tree, else
//                the installed data folder
#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

std::filesystem::path resolveSaveDir(const std::optional<std::string>& fromCommandLine);
// Creates the folder; false with `error` set when it cannot.
bool ensureDir(const std::filesystem::path& dir, std::string& error);
std::filesystem::path resolveDataDir(const std::optional<std::string>& fromCommandLine,
                                     const std::filesystem::path& executable);

// Writes `bytes` to `target` atomically: a new temporary file of a random name in the same
// folder (created exclusively, never through a link), flushed and fsynced, then renamed over
// the target (and the folder synced). A link at the target is replaced, not followed. False
// with `error` set when any step failed; the previous file is then untouched.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string& error);

// A save file's bytes, at most `maxBytes` of them. False when it cannot be had: `missing`
// when there is no such file, else `problem` says why (not a regular file, too large...).
bool readSmallFile(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& bytes, bool& missing,
                   std::string& problem);

}  // namespace engine
