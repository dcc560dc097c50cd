/*
 * Keeps a map from scene name to a file path or an inline JSON document and turns an entry into a
 * scene on request. The index or single additions fill the map; beginBuild then looks a name up
 * and wraps the loader's staged scene in a job. The caller runs that job part by part, or build
 * finishes it in one call. An unknown name or bad scene data ends in a log line and a null result.
 */
#include "engine/core/scene_catalog.h"

#include "engine/core/scene_loader.h"

namespace engine {

namespace fs = std::filesystem;

bool SceneCatalog::loadIndex(std::string& error) {
    fs::path index = dataDir_ / "scenes" / "index.json";
    std::string text;
    if (!readDataFile(index, kMaxJsonFileBytes, text, error)) {
        error = index.string() + ": " + error;
        return false;
    }
    // Key order matters: the first scene opens at launch.
    nlohmann::ordered_json ordered = parseOrderedJson(text, index.string(), error);
    if (!error.empty()) return false;
    if (!ordered.is_object() || ordered.empty()) {
        error = index.string() + ": expected an object of scene name -> file";
        return false;
    }
    for (auto& [name, file] : ordered.items()) {
        if (!file.is_string()) {
            error = index.string() + ": " + clipped(name) + ": expected a file name";
            return false;
        }
        fs::path path = index.parent_path() / file.get<std::string>();
        std::error_code ec;
        // "a.json" is tried as scenes/a.json, then as a.json in the data folder. If neither exists
        // the second path is still stored, and the error comes when the scene is built.
        if (!fs::exists(path, ec)) path = dataDir_ / file.get<std::string>();
        addFile(name, path);
        // A first scene set before the index is read stays.
        if (first_.empty()) first_ = name;
    }
    return true;
}

// Adding a name again replaces its entry, file or inline.
void SceneCatalog::addFile(const std::string& name, const fs::path& file) { entries_[name] = Entry{file, nullptr, file.parent_path()}; }

void SceneCatalog::addInline(const std::string& name, Json doc, const fs::path& baseDir) {
    entries_[name] = Entry{{}, std::move(doc), baseDir};
}

namespace {
// A catalog scene built in parts; its problems are logged and it takes the build's name
// for it, whatever its file says.
class CatalogSceneBuild : public SceneBuildJob {
public:
    CatalogSceneBuild(Engine& engine, std::string name, std::unique_ptr<StagedScene> staged)
        : engine_(engine), name_(std::move(name)), staged_(std::move(staged)) {}
    bool built() const override { return staged_->built(); }
    float progress() const override { return staged_->progress(); }
    void buildPart() override { staged_->buildPart(); }
    std::unique_ptr<Scene> finish() override {
        std::vector<std::string> errors;
        std::unique_ptr<Scene> scene = staged_->finish(errors);
        for (const std::string& line : errors) engine_.log().write(line);
        // The scene is null if even one problem was found.
        if (scene) scene->setName(name_);
        return scene;
    }

private:
    Engine& engine_;
    std::string name_;
    std::unique_ptr<StagedScene> staged_;
};
}  // namespace

std::unique_ptr<SceneBuildJob> SceneCatalog::beginBuild(Engine& engine, const std::string& name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        engine.log().write("Scene '" + name + "' is not in the build");
        return nullptr;
    }
    SceneLoader loader(engine, dataDir_);
    const Entry& e = it->second;
    // An empty file path marks an inline entry. Its document is copied into the staged scene, so
    // the entry can be built again.
    auto staged = e.file.empty() ? loader.stageJson(e.doc, "scene '" + name + "'", e.baseDir) : loader.stageFile(e.file);
    return std::make_unique<CatalogSceneBuild>(engine, name, std::move(staged));
}

std::unique_ptr<Scene> SceneCatalog::build(Engine& engine, const std::string& name) {
    std::unique_ptr<SceneBuildJob> job = beginBuild(engine, name);
    // finish() builds all parts still left, so buildPart() need not be called first.
    return job ? job->finish() : nullptr;
}

}  // namespace engine
