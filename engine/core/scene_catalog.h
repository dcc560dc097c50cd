// SceneCatalog: the build's scene list (assets/scenes/index.json: name -> file, the first
// entry opened at launch), plus scenes a scenario or the command line adds by name.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/reflect.h"

namespace engine {

class SceneCatalog : public SceneSource {
public:
    explicit SceneCatalog(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

    // Reads <data>/scenes/index.json; false with `error` set when it is missing or bad.
    bool loadIndex(std::string& error);
    void addFile(const std::string& name, const std::filesystem::path& file);
    void addInline(const std::string& name, Json doc, const std::filesystem::path& baseDir);
    bool has(const std::string& name) const { return entries_.contains(name); }
    const std::string& firstScene() const { return first_; }
    void setFirstScene(const std::string& name) { first_ = name; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    std::unique_ptr<Scene> build(Engine& engine, const std::string& name) override;
    std::unique_ptr<SceneBuildJob> beginBuild(Engine& engine, const std::string& name) override;

private:
    struct Entry {
        std::filesystem::path file;   // empty for inline scenes
        Json doc;
        std::filesystem::path baseDir;
    };
    std::filesystem::path dataDir_;
    std::map<std::string, Entry> entries_;
    std::string first_;
};

}  // namespace engine
