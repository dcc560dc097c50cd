// SceneLoader: builds a scene from a scene file (JSON). Objects, components and their
// fields, prefabs with overrides, includes, and references resolved once the whole scene
// exists (so forward references work). Bad data never crashes: every problem becomes one
// line "file: json.path: problem" and the load fails as a whole.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/json_reader.h"
#include "engine/core/reflect.h"

namespace engine {

class Engine;
class Object;
class Scene;

// Handles an object-level key other modules own (the UI's "rect"). False if it failed
// (the handler reports through ctx).
using ObjectKeyHandler = std::function<bool(Object& object, const Json& value, FieldContext& ctx)>;
void addObjectKey(const std::string& key, ObjectKeyHandler handler);

// A scene being built from JSON a part at a time, so a background load can spread the work
// over frames and say how far it got. Its object entries are built in kParts parts of about
// equal count (an include or a prefab instance counts as one entry); references are
// resolved when it finishes.
class StagedScene {
public:
    static constexpr std::size_t kParts = 10;
    ~StagedScene();
    bool built() const;      // every part built, or nothing to build (a bad document)
    float progress() const;  // 0..1: the share of entries built
    void buildPart();        // the next part
    // The scene (the parts left are built first), or null with `errors` filled.
    std::unique_ptr<Scene> finish(std::vector<std::string>& errors);

private:
    friend class SceneLoader;
    struct State;
    explicit StagedScene(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

class SceneLoader {
public:
    SceneLoader(Engine& engine, std::filesystem::path dataDir) : engine_(engine), dataDir_(std::move(dataDir)) {}

    // A scene from a file, or null with `errors` filled.
    std::unique_ptr<Scene> loadFile(const std::filesystem::path& file, std::vector<std::string>& errors);
    // A scene from JSON already read; `label` names it in messages, `baseDir` anchors its
    // relative prefab and include paths (the data folder is tried next). Nested files come
    // from the data folder or from beside the scene (`baseDir`), nowhere else.
    std::unique_ptr<Scene> loadJson(const Json& doc, const std::string& label, const std::filesystem::path& baseDir,
                                    std::vector<std::string>& errors);

    // The same, built a part at a time by the caller. A file is read now; a read error
    // comes back from finish().
    std::unique_ptr<StagedScene> stageFile(const std::filesystem::path& file);
    std::unique_ptr<StagedScene> stageJson(Json doc, const std::string& label, const std::filesystem::path& baseDir);

    // Builds one object definition (as in a scene's "objects") under `parent` or as a root of
    // `scene`, now, into a running scene: prefab instances at run time.
    Object* instantiate(const Json& definition, Scene& scene, Object* parent, std::vector<std::string>& errors);

    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    Engine& engine_;
    std::filesystem::path dataDir_;
};

}  // namespace engine
