/*
 * Picks the game's folders from the command line, the environment and fixed fallbacks, and reads
 * and writes small files there. The resolve functions return the first candidate that applies and
 * create nothing; ensureDir() makes a folder when one is needed. Writing goes through a temporary
 * file that takes the target's name once its bytes are on disk, so a reader sees the old content
 * or the new, not a mix. Failures come back as text for the caller to show.
 */
#include "engine/platform/paths.h"

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

#include <fcntl.h>
#include <unistd.h>

#ifndef CURBSIDE_SOURCE_ASSETS
#define CURBSIDE_SOURCE_ASSETS ""
#endif
#ifndef CURBSIDE_INSTALLED_ASSETS
#define CURBSIDE_INSTALLED_ASSETS "/usr/local/share/curbside"
#endif
#ifndef CURBSIDE_ASSETS_FROM_BINDIR
#define CURBSIDE_ASSETS_FROM_BINDIR "../share/curbside"
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {
// A variable set to nothing counts as unset, so the callers fall through to their next choice.
std::optional<std::string> env(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return std::nullopt;
    return std::string(v);
}

// The XDG rules ignore relative folders in these variables.
std::optional<fs::path> absoluteEnv(const char* name) {
    auto v = env(name);
    if (!v || !fs::path(*v).is_absolute()) return std::nullopt;
    return fs::path(*v);
}

// The pictures folder named in the desktop's user-dirs.dirs, by a line such as
// XDG_PICTURES_DIR="$HOME/Bilder" (or an absolute path).
std::optional<fs::path> userDirsPictures(const fs::path& home) {
    fs::path config = absoluteEnv("XDG_CONFIG_HOME").value_or(home / ".config");
    std::ifstream file(config / "user-dirs.dirs");
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(kKey)) continue;
        std::string value = line.substr(kKey.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // substr(5) drops "$HOME" and leaves "/Bilder"; relative_path() then strips the slash,
        // because joining an absolute path to home would discard home. With /home/me the result is
        // /home/me/Bilder.
        if (value == "$HOME" || value.starts_with("$HOME/")) return home / fs::path(value.substr(5)).relative_path();
        if (fs::path(value).is_absolute()) return fs::path(value);
    }
    return std::nullopt;
}

// The scene index marks a folder as the game's assets, so an unrelated folder that happens to be
// called assets is passed over.
bool isAssetDir(const fs::path& dir) {
    std::error_code ec;
    return !dir.empty() && fs::exists(dir / "scenes" / "index.json", ec);
}
}  // namespace

fs::path resolveSaveDir(const std::optional<std::string>& fromCommandLine) {
    if (fromCommandLine) return *fromCommandLine;
    if (auto dir = env("CURBSIDE_SAVE_DIR")) return *dir;
    if (auto xdg = env("XDG_DATA_HOME")) return fs::path(*xdg) / "curbside";
    if (auto home = env("HOME")) return fs::path(*home) / ".local" / "share" / "curbside";
    // With no home folder to use, saves go below the folder the game was started from.
    return fs::current_path() / ".curbside";
}

bool ensureDir(const fs::path& dir, std::string& error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The test is whether the folder is there now: create_directories() also returns false for one
    // that already existed.
    if (fs::is_directory(dir, ec)) return true;
    error = "cannot create save folder " + dir.string() + (ec ? ": " + ec.message() : "");
    return false;
}

fs::path resolveDataDir(const std::optional<std::string>& fromCommandLine, const fs::path& executable) {
    if (fromCommandLine) return *fromCommandLine;
    std::error_code ec;
    // Links are resolved first, so a link to the program from another folder still leads to the
    // assets beside the real file.
    fs::path exeDir = fs::weakly_canonical(executable, ec).parent_path();
    // For /opt/game/bin/run and the default setting this gives /opt/game/share/curbside.
    fs::path installed = (exeDir / CURBSIDE_ASSETS_FROM_BINDIR).lexically_normal();
    if (isAssetDir(installed)) return installed;
    // Climbs from the executable's folder, so a program in build/bin finds an assets folder in
    // build/bin, in build or beside build, the nearest one first.
    for (fs::path dir = exeDir; !dir.empty(); dir = dir.parent_path()) {
        if (isAssetDir(dir / "assets")) return dir / "assets";
        // The parent of the root is the root itself; without this stop the loop would not end.
        if (dir == dir.root_path()) break;
    }
    if (isAssetDir(CURBSIDE_SOURCE_ASSETS)) return CURBSIDE_SOURCE_ASSETS;
    // Returned without a check, so a caller may get a folder that does not exist.
    return CURBSIDE_INSTALLED_ASSETS;
}

fs::path runningExecutable(const char* argv0) {
    std::error_code ec;
    // On Linux this link names the running program's file, however it was started.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self;
    return argv0 ? fs::path(argv0) : fs::path();
}

fs::path resolveStateDir() {
    if (auto xdg = absoluteEnv("XDG_STATE_HOME")) return *xdg / "curbside";
    if (auto home = env("HOME")) return fs::path(*home) / ".local" / "state" / "curbside";
    return {};
}

fs::path resolvePicturesDir() {
    if (auto xdg = absoluteEnv("XDG_PICTURES_DIR")) return *xdg;
    auto home = env("HOME");
    if (!home) return {};
    return userDirsPictures(*home).value_or(fs::path(*home) / "Pictures");
}

namespace {

// A new file beside `target` that nobody else can have prepared: a random name, created
// only if nothing (not even a dangling link) is there, never through a link. -1 with
// `error` set when none could be made.
int createTemporary(const fs::path& target, fs::path& temp, std::string& error) {
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(entropy()));
        // For save.json the name looks like .save.json.0012abcd.tmp. It shares the target's folder
        // because rename() cannot move a file to another file system.
        temp = target.parent_path() / ("." + target.filename().string() + suffix + ".tmp");
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // A taken name is worth another try with a new number; other errors, such as a folder
        // without write permission, would come back each time, so they end the search.
        if (fd >= 0 || errno != EEXIST) {
            if (fd < 0) error = "cannot create " + temp.string() + ": " + std::strerror(errno);
            return fd;
        }
    }
    error = "cannot create a temporary file beside " + target.string();
    return -1;
}

// write() may take just part of the bytes, so this goes on from where it stopped. A signal that
// interrupts the call is no failure, while a result of 0 is, since repeating it could loop
// forever.
bool writeAll(int fd, std::string_view bytes) {
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool writeFileAtomically(const fs::path& target, std::string_view bytes, std::string& error) {
    fs::path temp;
    int fd = createTemporary(target, temp, error);
    if (fd < 0) return false;
    // The sync must come before the rename: otherwise a crash could leave the target's name on a
    // file whose bytes had not reached the disk.
    const char* failed = !writeAll(fd, bytes) ? "write" : ::fsync(fd) != 0 ? "sync" : nullptr;
    // Kept now because close() and unlink() may change errno before the message is built. It has
    // meaning only when failed is set.
    int failure = errno;
    ::close(fd);
    // rename replaces whatever is at the target, a link included, and never writes through it.
    if (!failed && ::rename(temp.c_str(), target.c_str()) != 0) {
        failed = "replace";
        failure = errno;
    }
    if (failed) {
        error = std::string("cannot ") + failed + " " + (std::string_view(failed) == "replace" ? target : temp).string() + ": " +
                std::strerror(failure);
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself must reach the disk too.
    int dirFd = ::open(target.parent_path().empty() ? "." : target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool readSmallFile(const fs::path& file, std::uintmax_t maxBytes, std::string& bytes, bool& missing, std::string& problem) {
    std::error_code ec;
    auto status = fs::status(file, ec);
    missing = status.type() == fs::file_type::not_found;
    if (missing) return false;
    // Checked before opening, since opening a named pipe could block the game. A link to a regular
    // file passes, because status() follows links.
    if (status.type() != fs::file_type::regular) {
        problem = ec ? "cannot be examined: " + ec.message() : "is not a regular file";
        return false;
    }
    // The size is tested before reading, so an oversized file is turned down without being loaded
    // into memory.
    auto size = fs::file_size(file, ec);
    if (ec || size > maxBytes) {
        problem = ec ? "cannot be sized: " + ec.message() : "is too large (" + std::to_string(size) + " bytes)";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    if (in.bad() || !in.is_open()) {
        problem = "cannot be read";
        return false;
    }
    return true;
}

}  // namespace engine
