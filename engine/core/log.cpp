#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void Log::write(std::string_view line) {
    // Keep the log one line per entry even when a caller hands us a newline.
    std::string clean(line);
    std::replace(clean.begin(), clean.end(), '\n', ' ');
    if (echo_) std::fprintf(stderr, "%s\n", clean.c_str());
    if (sink_) sink_(clean);
    lines_.push_back(std::move(clean));
}

std::size_t Log::count(std::string_view line) const {
    return static_cast<std::size_t>(std::count(lines_.begin(), lines_.end(), line));
}

}  // namespace engine
