// LogFile: the log on disk, to attach to a bug report. Each line is appended at once with
// the local date and time in front. The file stays small: before a line would take it
// past the limit, curbside.log becomes curbside.log.1, curbside.log.1 becomes
// curbside.log.2 and the oldest is dropped, so at most two old files are ever kept.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class LogFile {
public:
    static constexpr std::uintmax_t kDefaultLimit = 1024 * 1024;
    static constexpr int kOldFilesKept = 2;

    // Opens `file` for appending, creating its folder; null with `error` set when it cannot.
    static std::unique_ptr<LogFile> open(const std::filesystem::path& file, std::string& error,
                                         std::uintmax_t limit = kDefaultLimit);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    void write(std::string_view line);   // one line; a failed write is dropped silently
    const std::filesystem::path& path() const { return path_; }

private:
    LogFile(std::filesystem::path path, std::uintmax_t limit) : path_(std::move(path)), limit_(limit) {}
    bool reopen();
    void rotate();

    std::filesystem::path path_;
    std::uintmax_t limit_;
    std::uintmax_t size_ = 0;
    int fd_ = -1;
};

}  // namespace engine
