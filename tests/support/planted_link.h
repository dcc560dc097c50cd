// A link left where the game is about to write, as another local user would leave it:
// owned by that user when the test can make it so (as root).
#pragma once
#include <unistd.h>

#include <filesystem>

namespace testing_support {

inline bool plantLink(const std::filesystem::path& target, const std::filesystem::path& link) {
    constexpr uid_t kNobody = 65534;
    std::error_code ec;
    std::filesystem::create_symlink(target, link, ec);
    if (ec) return false;
    return ::geteuid() != 0 || ::lchown(link.c_str(), kNobody, kNobody) == 0;
}

}  // namespace testing_support
