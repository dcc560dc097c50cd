// Paths: where the game keeps its saves, log and screenshots, and finds its assets.
//   save folder: --save-dir, else $CURBSIDE_SAVE_DIR, else $XDG_DATA_HOME/curbside, else
//                ~/.local/share/curbside (created on first use)
//   log folder:  $XDG_STATE_HOME/curbside, else ~/.local/state/curbside
//   screenshots: $XDG_PICTURES_DIR, else the desktop's pictures folder (user-dirs.dirs),
//                else ~/Pictures
//   assets:      --data, else the data folder installed beside the executable
//                (bin/../share/curbside: installed or unpacked anywhere), else assets/
//                beside the executable or in the source tree, else the installed data
//                folder of the build's prefix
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
// The running program's own file (`argv0` where the system does not say): a game started
// through PATH has no folder in argv[0].
std::filesystem::path runningExecutable(const char* argv0);
// Empty when there is no home folder to put them in.
std::filesystem::path resolveStateDir();
std::filesystem::path resolvePicturesDir();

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
