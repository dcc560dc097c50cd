// The version of this build, for --version and the log file.
#pragma once

namespace curbside {

// "curbside 0.1 (commit 0123456789ab)"; without the commit when not built from git.
const char* versionLine();

}  // namespace curbside
