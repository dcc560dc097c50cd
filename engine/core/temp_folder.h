// TempFolder: a fresh private folder for one run's throwaway files (a scenario's or the
// autopilot's saves), removed with everything in it when the TempFolder ends. Made by
// mkdtemp, so it is new, ours alone (mode 0700) and never a name someone else prepared.
#pragma once
#include <filesystem>
#include <string>

namespace engine {

class TempFolder {
public:
    // `prefix` starts the folder's name ("curbside-scenario").
    explicit TempFolder(const std::string& prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }   // empty: it could not be made

private:
    std::filesystem::path path_;
};

}  // namespace engine
