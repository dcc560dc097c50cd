#include "engine/core/set_aside.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>

namespace engine {

namespace fs = std::filesystem;

namespace {
// Beyond this many the folder is being filled on purpose: stop.
constexpr int kMaxSetAside = 100;
}  // namespace

fs::path withSuffix(const fs::path& file, const std::string& suffix) {
    fs::path p = file;
    p += suffix;
    return p;
}

fs::path setAsideDamaged(const fs::path& file, std::string& error) {
    for (int n = 1; n <= kMaxSetAside; ++n) {
        fs::path aside = withSuffix(file, ".bad-" + std::to_string(n));
        // Never over an earlier one, even one made between our look and our move.
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno != EEXIST) {
            error = std::strerror(errno);
            return {};
        }
    }
    error = "there are " + std::to_string(kMaxSetAside) + " set aside already";
    return {};
}

}  // namespace engine
