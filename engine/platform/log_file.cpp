/*
 * Appends time-stamped lines to a log and moves the file aside when it would outgrow its limit.
 * open() builds the object and lets reopen() get the descriptor; write() then stamps the line,
 * calls rotate() when needed and appends. size_ tracks the file's length between writes, so the
 * limit check needs no disk query.
 */
#include "engine/platform/log_file.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string stamped(std::string_view line) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S ", &local);
    std::string text(stamp);
    text += line;
    text += '\n';
    return text;
}

// += extends the file name itself, where / would add a path part: game.log at age 1 gives
// game.log.1.
fs::path oldFile(const fs::path& file, int age) {
    fs::path old = file;
    old += "." + std::to_string(age);
    return old;
}

}  // namespace

std::unique_ptr<LogFile> LogFile::open(const fs::path& file, std::string& error, std::uintmax_t limit) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::unique_ptr<LogFile> log(new LogFile(file, limit));
    if (!log->reopen()) {
        error = "cannot open the log file " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    return log;
}

LogFile::~LogFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool LogFile::reopen() {
    if (fd_ >= 0) ::close(fd_);
    // Appending: lines of two games running at once stay whole.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) return false;
    struct stat status {};
    // Lines left by an earlier run count towards the limit.
    size_ = ::fstat(fd_, &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
    return true;
}

void LogFile::rotate() {
    std::error_code ignored;   // a missing old file is nothing to move
    // Oldest first: .1 moves onto .2 before the current file takes the name .1.
    for (int age = kOldFilesKept; age > 1; --age) fs::rename(oldFile(path_, age - 1), oldFile(path_, age), ignored);
    fs::rename(path_, oldFile(path_, 1), ignored);
    // The old descriptor follows the renamed file, so without this new lines would go on into the
    // .1 file.
    reopen();
}

void LogFile::write(std::string_view line) {
    std::string text = stamped(line);
    // A line longer than the limit still goes in, alone in a fresh file.
    if (size_ > 0 && size_ + text.size() > limit_) rotate();
    if (fd_ < 0) return;
    ssize_t written = ::write(fd_, text.data(), text.size());
    if (written > 0) size_ += static_cast<std::uintmax_t>(written);
}

}  // namespace engine
