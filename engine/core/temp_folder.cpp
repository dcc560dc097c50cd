/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it again on
 * destruction.
 */
#include "engine/core/temp_folder.h"

#include <stdlib.h>

namespace engine {

namespace fs = std::filesystem;

TempFolder::TempFolder(const std::string& prefix) {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) return;
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    // mkdtemp writes the final name over the X's, so it needs a writable string; on failure path_
    // stays empty.
    if (char* made = ::mkdtemp(pattern.data())) path_ = made;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error code form reports a failed removal without throwing from the destructor.
    if (!path_.empty()) fs::remove_all(path_, ec);
}

}  // namespace engine
