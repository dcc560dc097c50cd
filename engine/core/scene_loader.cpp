#include "engine/core/scene_loader.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <set>
#include <utility>

#include "engine/core/data_files.h"
#include "engine/core/engine.h"
#include "engine/core/lifecycle_hold.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Limits of one load: a scene file with everything it includes and instantiates. Beyond
// them the data is taken as bad, not as a scene, and the load stops with one line.
//   kMaxEntries   objects, includes and prefab instances, counted at every use, so a file
//                 that includes another twice over many levels stops early;
//   kMaxDepth     levels of objects (an include or a prefab instance is a level too);
//   kMaxProblems  lines reported; the rest are counted in one last line.
// The files themselves are limited by DataFiles (bytes per load) and the JSON reader
// (bytes and nesting per file).
constexpr std::size_t kMaxEntries = 50000;
constexpr int kMaxDepth = 200;
constexpr std::size_t kMaxProblems = 50;

std::map<std::string, ObjectKeyHandler>& objectKeys() {
    static std::map<std::string, ObjectKeyHandler> keys;
    return keys;
}

// Keys of every object definition, prefab instances included; modules add theirs (the
// UI's "rect") through addObjectKey.
const std::set<std::string> kCommonKeys = {"name", "tag", "active", "transform", "components", "children"};
const std::set<std::string> kInstanceKeys = {"prefab", "override"};

bool knownKey(const std::string& key, bool instance) {
    return kCommonKeys.contains(key) || objectKeys().contains(key) || (instance && kInstanceKeys.contains(key));
}

std::string indexed(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

// One scene build: where in which file it is, the prefab roots for "@./" paths, and the
// reference fixes to run once every object exists. (A fix into a list that an override
// replaced later is dropped, not run: see FieldContext::unlessReplaced.)
class SceneBuild : public FieldContext {
public:
    SceneBuild(Engine& engine, Scene& scene, fs::path dataDir, const fs::path& sceneDir)
        : engine_(engine), scene_(scene), files_({dataDir, sceneDir}) {}

    Object* resolveObject(std::string_view path, Object* relativeRoot, std::string& error) override {
        if (path == "." || path.starts_with("./")) {
            if (!relativeRoot) {
                error = "a './' path outside a prefab";
                return nullptr;
            }
            return path.size() <= 2 ? relativeRoot : relativeRoot->findChild(path.substr(2));
        }
        if (path.starts_with("/persistent/")) return engine_.find(path);
        return scene_.find(path);
    }
    void defer(std::function<void()> fix) override { fixes_.push_back(std::move(fix)); }
    std::string location() const override { return file_ + ": " + jsonPath_; }
    Object* relativeRoot() const override { return prefabRoots_.empty() ? nullptr : prefabRoots_.back(); }

    // The top file: named `label` in messages; its own path (when it has one) for cycles.
    void enterTop(const std::string& label, const fs::path& file) {
        file_ = label;
        std::error_code ec;
        if (!file.empty()) openFiles_.insert(fs::canonical(file, ec).string());
    }

    // Entries of the scene file itself wait in a queue, so a scene can be built a few at a
    // time; inside an include or a prefab (whose overrides need the whole prefab) they are
    // built at once.
    void buildObjects(const Json& list, Object* parent, const std::string& path, const fs::path& baseDir) {
        if (!list.is_array()) return problemAt(path, "expected an array of objects, got " + jsonKind(list));
        bool queue = prefabRoots_.empty() && nestedFiles_ == 0;
        for (std::size_t i = 0; i < list.size() && !stopped_; ++i) {
            if (queue) queue_.push_back(QueuedEntry{&list[i], parent, indexed(path, i), baseDir, depth_});
            else buildEntry(list[i], parent, indexed(path, i), baseDir);
        }
    }

    // Builds up to `count` queued entries; true when none is left.
    bool buildQueued(std::size_t count) {
        for (; count > 0 && !queue_.empty(); --count) {
            QueuedEntry next = std::move(queue_.front());
            queue_.pop_front();
            depth_ = next.depth;
            buildEntry(*next.def, next.parent, next.path, next.baseDir);
        }
        depth_ = 0;
        return queue_.empty();
    }

    // One entry of an object list; the object it made (null for an include or a failure).
    Object* buildEntry(const Json& def, Object* parent, const std::string& path, const fs::path& baseDir) {
        if (stopped_) return nullptr;
        if (!def.is_object()) {
            problemAt(path, "expected an object, got " + jsonKind(def));
            return nullptr;
        }
        if (++entries_ > kMaxEntries) {
            stop(path, "more than " + std::to_string(kMaxEntries) + " objects, includes and prefab instances in one scene");
            return nullptr;
        }
        if (depth_ >= kMaxDepth) {
            stop(path, "objects nested deeper than " + std::to_string(kMaxDepth) + " levels");
            return nullptr;
        }
        ++depth_;
        Object* built = nullptr;
        if (def.contains("include")) include(def, parent, path, baseDir);
        else if (def.contains("prefab")) built = instance(def, parent, path, baseDir);
        else built = &object(def, parent, path, baseDir, false);
        --depth_;
        return built;
    }

    void runFixes() {
        // By index: a fix may add fixes (it should not, but stay safe).
        for (std::size_t i = 0; i < fixes_.size(); ++i) {
            auto fix = std::move(fixes_[i]);
            fix();
        }
        fixes_.clear();
    }

    // Problems past the first few are counted, not listed.
    std::vector<std::string> takeProblems() {
        if (errors.size() > kMaxProblems) {
            std::size_t more = errors.size() - kMaxProblems;
            errors.resize(kMaxProblems);
            errors.push_back(file_ + ": and " + std::to_string(more) + " more problems");
        }
        return std::move(errors);
    }

private:
    // Messages name the file and path being read; a nested file or key restores the
    // outer ones when it ends.
    class Where {
    public:
        // The outer place is moved aside, not copied: a load passes through one per field.
        Where(SceneBuild& build, std::string jsonPath)
            : build_(build), jsonPath_(std::exchange(build.jsonPath_, std::move(jsonPath))) {}
        Where(SceneBuild& build, const fs::path& file, std::string label) : Where(build, "(top)") {
            file_ = std::exchange(build.file_, std::move(label));
            fileKey_ = file.string();
            build.openFiles_.insert(fileKey_);
            ++build.nestedFiles_;
            nested_ = true;
        }
        ~Where() {
            if (nested_) {
                --build_.nestedFiles_;
                build_.file_ = std::move(file_);
            }
            if (!fileKey_.empty()) build_.openFiles_.erase(fileKey_);
            build_.jsonPath_ = std::move(jsonPath_);
        }
        Where(const Where&) = delete;
        Where& operator=(const Where&) = delete;

    private:
        SceneBuild& build_;
        std::string file_, jsonPath_, fileKey_;
        bool nested_ = false;
    };

    void problemAt(const std::string& path, const std::string& problem) { errors.push_back(file_ + ": " + path + ": " + problem); }
    void stop(const std::string& path, const std::string& problem) {
        problemAt(path, problem);
        stopped_ = true;
    }

    Object& create(std::string name, Object* parent) {
        if (parent) return parent->addChild(std::move(name));
        return scene_.createObject(std::move(name));
    }

    // A plain object definition; a prefab's root becomes the root of its "@./" paths
    // before its components read them.
    Object& object(const Json& def, Object* parent, const std::string& path, const fs::path& baseDir, bool prefabRoot) {
        for (auto& [key, value] : def.items())
            if (!knownKey(key, false)) problemAt(path, "unknown key '" + clipped(key) + "'");
        Object& o = create("Object", parent);
        if (prefabRoot) prefabRoots_.back() = &o;
        applyName(o, def, path);
        applyProperties(o, def, path);
        if (def.contains("components")) components(o, def["components"], path + ".components");
        if (def.contains("children")) buildObjects(def["children"], &o, path + ".children", baseDir);
        return o;
    }

    void applyName(Object& o, const Json& def, const std::string& path) {
        if (!def.contains("name")) return;
        if (def["name"].is_string()) o.setName(def["name"].get<std::string>());
        else problemAt(path + ".name", "expected a string, got " + jsonKind(def["name"]));
    }

    // tag, active, transform and the modules' keys of a definition.
    void applyProperties(Object& o, const Json& def, const std::string& path) {
        for (auto& [key, value] : def.items()) applyProperty(o, key, value, path);
    }
    // False when `key` is not a property.
    bool applyProperty(Object& o, const std::string& key, const Json& value, const std::string& path) {
        auto at = [&] { return path + "." + key; };   // most keys (name, children...) need no path
        if (key == "tag") {
            if (value.is_string()) o.setTag(value.get<std::string>());
            else problemAt(at(), "expected a string, got " + jsonKind(value));
        } else if (key == "active") {
            if (value.is_boolean()) o.setActive(value.get<bool>());
            else problemAt(at(), "expected true or false, got " + jsonKind(value));
        } else if (key == "transform") {
            transform(o, value, at());
        } else if (auto handler = objectKeys().find(key); handler != objectKeys().end()) {
            Where where(*this, at());
            handler->second(o, value, *this);
        } else {
            return false;
        }
        return true;
    }

    void transform(Object& o, const Json& t, const std::string& path) {
        if (!t.is_object()) return problemAt(path, "expected an object, got " + jsonKind(t));
        for (auto& [key, value] : t.items()) {
            Where where(*this, path + "." + key);
            if (key == "position") {
                glm::vec3 p;
                if (Codec<glm::vec3>::read(value, p, *this)) o.transform().setLocalPosition(p);
            } else if (key == "rotation") {
                glm::quat q;
                if (Codec<glm::quat>::read(value, q, *this)) o.transform().setLocalRotation(q);
            } else if (key == "scale") {
                glm::vec3 s;
                if (Codec<glm::vec3>::read(value, s, *this)) o.transform().setLocalScale(s);
            } else {
                error("unknown key '" + clipped(key) + "'");
            }
        }
    }

    void components(Object& o, const Json& list, const std::string& path) {
        if (!list.is_array()) return problemAt(path, "expected an array of components, got " + jsonKind(list));
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& def = list[i];
            std::string at = indexed(path, i);
            if (!def.is_object() || !def.contains("type") || !def["type"].is_string()) {
                problemAt(at, "expected a component {\"type\": \"Name\", ...}");
                continue;
            }
            std::string type = def["type"].get<std::string>();
            const TypeInfo* info = registry().find(type);
            if (!info || !info->create) {
                problemAt(at, "unknown component type '" + clipped(type) + "'");
                continue;
            }
            Component& c = o.addComponent(info->create());
            setFields(c, *info, def, at + " (" + type + ")");
        }
    }

    void setFields(Component& c, const TypeInfo& info, const Json& def, const std::string& at) {
        void* self = info.cast(&c);
        for (auto& [key, value] : def.items()) {
            if (key == "type") continue;
            Where where(*this, at + "." + clipped(key));
            if (const FieldInfo* f = info.field(key)) {
                f->read(self, value, *this);
            } else {
                error("unknown field '" + clipped(key) + "'");
            }
        }
    }

    // A file named by an include or prefab key, resolved and read (once per load).
    const Json* nested(const Json& def, const char* key, const fs::path& baseDir, const std::string& path, fs::path& file) {
        const Json& name = def[key];
        if (!name.is_string()) {
            problemAt(path + "." + key, "expected a file name");
            return nullptr;
        }
        std::string problem;
        file = files_.resolve(name.get<std::string>(), baseDir, problem);
        if (file.empty()) {
            problemAt(path + "." + key, problem);
            return nullptr;
        }
        if (openFiles_.contains(file.string())) {
            problemAt(path + "." + key, "'" + clipped(name.get<std::string>()) + "' includes itself");
            return nullptr;
        }
        const Json* doc = files_.document(file, problem);
        if (!problem.empty()) errors.push_back(problem);
        return doc;
    }

    void include(const Json& def, Object* parent, const std::string& path, const fs::path& baseDir) {
        fs::path file;
        const Json* doc = nested(def, "include", baseDir, path, file);
        if (!doc) return;
        Where where(*this, file, files_.displayName(file));
        if (doc->is_object() && doc->contains("objects")) buildObjects((*doc)["objects"], parent, "objects", file.parent_path());
        else buildEntry(*doc, parent, "(top)", file.parent_path());
    }

    Object* instance(const Json& def, Object* parent, const std::string& path, const fs::path& baseDir) {
        for (auto& [key, value] : def.items())
            if (!knownKey(key, true)) problemAt(path, "unknown key '" + clipped(key) + "' in a prefab instance");
        fs::path file;
        const Json* doc = nested(def, "prefab", baseDir, path, file);
        if (!doc) return nullptr;
        if (doc->is_object() && doc->contains("objects") && (*doc)["objects"].is_array() && (*doc)["objects"].size() == 1)
            doc = &(*doc)["objects"][0];
        Object* root = nullptr;
        {
            Where where(*this, file, files_.displayName(file));
            if (!doc->is_object() || doc->contains("include") || doc->contains("prefab")) {
                problemAt("(top)", "a prefab file holds one object definition");
                return nullptr;
            }
            prefabRoots_.push_back(nullptr);
            root = &object(*doc, parent, "(top)", file.parent_path(), true);
            prefabRoots_.pop_back();
        }
        applyInstance(*root, def, path, baseDir);
        return root;
    }

    void applyInstance(Object& root, const Json& def, const std::string& path, const fs::path& baseDir) {
        applyName(root, def, path);
        applyProperties(root, def, path);
        prefabRoots_.push_back(&root);
        if (def.contains("override")) overrides(root, def["override"], path + ".override");
        if (def.contains("components")) components(root, def["components"], path + ".components");
        if (def.contains("children")) buildObjects(def["children"], &root, path + ".children", baseDir);
        prefabRoots_.pop_back();
    }

    // {"Type": {field: value}} for the root's first component of that type, or
    // {"Child/Path": {"Type": {...}, "active": false, ...}} for an object inside the prefab.
    void overrides(Object& target, const Json& fields, const std::string& path) {
        if (!fields.is_object()) return problemAt(path, "expected an object");
        for (auto& [key, value] : fields.items()) {
            std::string at = path + "." + clipped(key);
            if (const TypeInfo* info = registry().find(key)) {
                Component* c = componentOfType(target, key, [](Object&) { return nullptr; });
                if (!c) problemAt(at, "the prefab has no " + key + " component here");
                else if (!value.is_object()) problemAt(at, "expected an object of fields");
                else setFields(*c, *info, value, at);
            } else if (!applyProperty(target, key, value, path)) {
                if (Object* child = target.findChild(key)) overrides(*child, value, at);
                else problemAt(at, "no component type or child named '" + clipped(key) + "' in the prefab");
            }
        }
    }

    Engine& engine_;
    Scene& scene_;
    DataFiles files_;
    std::string file_;
    std::string jsonPath_;
    std::vector<Object*> prefabRoots_;
    std::vector<std::function<void()>> fixes_;
    std::set<std::string> openFiles_;
    std::size_t entries_ = 0;
    int depth_ = 0;
    bool stopped_ = false;
    int nestedFiles_ = 0;
    struct QueuedEntry {
        const Json* def;
        Object* parent;
        std::string path;
        fs::path baseDir;
        int depth;
    };
    std::deque<QueuedEntry> queue_;
};

// How many entries buildQueued will take from `list` and the children below it: the
// plain objects of the scene file itself (an include or a prefab instance is one entry).
std::size_t countEntries(const Json& list, int depth = 0) {
    if (!list.is_array() || depth >= kMaxDepth) return 0;
    std::size_t count = list.size();
    for (const Json& def : list)
        if (def.is_object() && !def.contains("include") && !def.contains("prefab") && def.contains("children"))
            count += countEntries(def["children"], depth + 1);
    return count;
}

}  // namespace

void addObjectKey(const std::string& key, ObjectKeyHandler handler) { objectKeys()[key] = std::move(handler); }

// One scene on its way: the document, the scene built so far and the build's queue.
struct StagedScene::State {
    State(Engine& e, fs::path data) : engine(e), dataDir(std::move(data)) {}

    // `file`: the scene file itself, when it is one (for include cycles).
    void begin(const Json& doc, const std::string& label, const fs::path& file, const fs::path& baseDir) {
        if (!doc.is_object() || !doc.contains("objects")) {
            errors.push_back(label + ": a scene file is an object with \"name\" and \"objects\"");
            return;
        }
        std::string name = doc.contains("name") && doc["name"].is_string() ? doc["name"].get<std::string>() : label;
        scene = std::make_unique<Scene>(engine, name);
        build = std::make_unique<SceneBuild>(engine, *scene, dataDir, baseDir);
        build->enterTop(label, file);
        total = countEntries(doc["objects"]);
        perPart = std::max<std::size_t>(1, (total + kParts - 1) / kParts);
        build->buildObjects(doc["objects"], nullptr, "objects", baseDir);
        allBuilt = false;
    }

    Engine& engine;
    fs::path dataDir;
    Json owned;   // the document, when the staged scene holds its own
    std::unique_ptr<Scene> scene;
    std::unique_ptr<SceneBuild> build;   // after scene: it goes first
    std::size_t total = 0, done = 0, perPart = 1;
    bool allBuilt = true;   // until begin() finds a scene to build
    std::vector<std::string> errors;
};

StagedScene::StagedScene(std::unique_ptr<State> state) : state_(std::move(state)) {}
StagedScene::~StagedScene() = default;

bool StagedScene::built() const { return state_->allBuilt; }

float StagedScene::progress() const {
    if (state_->allBuilt) return 1;
    return state_->total ? static_cast<float>(state_->done) / static_cast<float>(state_->total) : 0;
}

void StagedScene::buildPart() {
    State& s = *state_;
    if (s.allBuilt) return;
    LifecycleHold hold(s.engine);
    s.allBuilt = s.build->buildQueued(s.perPart);
    s.done = std::min(s.done + s.perPart, s.total);
}

std::unique_ptr<Scene> StagedScene::finish(std::vector<std::string>& errors) {
    State& s = *state_;
    while (!s.allBuilt) buildPart();
    if (s.build) {
        LifecycleHold hold(s.engine);
        s.build->runFixes();
        std::vector<std::string> problems = s.build->takeProblems();
        s.errors.insert(s.errors.end(), problems.begin(), problems.end());
    }
    errors.insert(errors.end(), s.errors.begin(), s.errors.end());
    return s.errors.empty() ? std::move(s.scene) : nullptr;
}

std::unique_ptr<StagedScene> SceneLoader::stageFile(const fs::path& file) {
    auto state = std::make_unique<StagedScene::State>(engine_, dataDir_);
    std::string error;
    state->owned = readJsonFile(file, error);
    if (!error.empty()) state->errors.push_back(error);
    else state->begin(state->owned, file.string(), file, file.parent_path());
    return std::unique_ptr<StagedScene>(new StagedScene(std::move(state)));
}

std::unique_ptr<StagedScene> SceneLoader::stageJson(Json doc, const std::string& label, const fs::path& baseDir) {
    auto state = std::make_unique<StagedScene::State>(engine_, dataDir_);
    state->owned = std::move(doc);
    state->begin(state->owned, label, {}, baseDir);
    return std::unique_ptr<StagedScene>(new StagedScene(std::move(state)));
}

std::unique_ptr<Scene> SceneLoader::loadFile(const fs::path& file, std::vector<std::string>& errors) {
    return stageFile(file)->finish(errors);
}

std::unique_ptr<Scene> SceneLoader::loadJson(const Json& doc, const std::string& label, const fs::path& baseDir,
                                             std::vector<std::string>& errors) {
    auto state = std::make_unique<StagedScene::State>(engine_, dataDir_);
    state->begin(doc, label, {}, baseDir);
    return StagedScene(std::move(state)).finish(errors);
}

Object* SceneLoader::instantiate(const Json& definition, Scene& scene, Object* parent, std::vector<std::string>& errors) {
    Object* built = nullptr;
    {
        LifecycleHold hold(engine_);
        SceneBuild build(engine_, scene, dataDir_, dataDir_);
        build.enterTop("(instantiate)", {});
        built = build.buildEntry(definition, parent, "(object)", dataDir_);
        build.buildQueued(SIZE_MAX);
        build.runFixes();
        std::vector<std::string> problems = build.takeProblems();
        if (!problems.empty()) {
            errors.insert(errors.end(), problems.begin(), problems.end());
            if (built) built->destroy();
            return nullptr;
        }
    }
    if (built) engine_.wakeTree(*built);
    return built;
}

}  // namespace engine
