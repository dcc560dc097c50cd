// Log: the engine's debug log. Single plain lines, kept in memory (tests read them back),
// written to stderr and handed to a sink (the log file) when one is set.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    void write(std::string_view line);                       // one line, no level
    const std::vector<std::string>& lines() const { return lines_; }
    std::size_t count(std::string_view line) const;         // how often exactly this line
    bool contains(std::string_view line) const { return count(line) > 0; }
    void setEcho(bool echo) { echo_ = echo; }                // copy lines to stderr
    void setSink(std::function<void(std::string_view)> sink) { sink_ = std::move(sink); }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    bool echo_ = true;
    std::function<void(std::string_view)> sink_;
};

}  // namespace engine
