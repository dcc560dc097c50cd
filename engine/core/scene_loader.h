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

    // Builds one object definition (as in a scene's "objects") under `parent` or as a root of
    // `scene`, now, into a running scene: prefab instances at run time.
    Object* instantiate(const Json& definition, Scene& scene, Object* parent, std::vector<std::string>& errors);

    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    // `file`: the scene file itself, when it is one (for include cycles).
    std::unique_ptr<Scene> build(const Json& doc, const std::string& label, const std::filesystem::path& file,
                                 const std::filesystem::path& baseDir, std::vector<std::string>& errors);

    Engine& engine_;
    std::filesystem::path dataDir_;
};

}  // namespace engine
