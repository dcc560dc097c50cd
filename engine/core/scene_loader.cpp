#include "engine/core/scene_loader.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/engine.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Deeper object nesting than this is taken as bad data, not as a scene.
constexpr int kMaxDepth = 200;

std::map<std::string, ObjectKeyHandler>& objectKeys() {
    static std::map<std::string, ObjectKeyHandler> keys;
    return keys;
}

const std::set<std::string> kObjectKeys = {"name", "tag", "active", "transform", "components", "children"};
const std::set<std::string> kInstanceKeys = {"prefab", "name", "tag", "active", "transform", "override", "children", "components"};

// One scene build: the file being read, where in it, the prefab roots for "@./" paths, and
// the reference fixes to run once every object exists.
class SceneBuild : public FieldContext {
public:
    SceneBuild(Engine& engine, Scene& scene, fs::path dataDir) : engine_(engine), scene_(scene), dataDir_(std::move(dataDir)) {}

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

    void buildObjects(const Json& list, Object* parent, const std::string& path, const fs::path& baseDir) {
        if (!list.is_array()) return problemAt(path, "expected an array of objects, got " + jsonKind(list));
        for (std::size_t i = 0; i < list.size(); ++i)
            buildEntry(list[i], parent, path + "[" + std::to_string(i) + "]", baseDir);
    }

    void buildEntry(const Json& def, Object* parent, const std::string& path, const fs::path& baseDir) {
        if (!def.is_object()) return problemAt(path, "expected an object, got " + jsonKind(def));
        if (++depth_ > kMaxDepth) {
            --depth_;
            return problemAt(path, "objects nested too deep");
        }
        if (def.contains("include")) include(def, parent, path, baseDir);
        else if (def.contains("prefab")) instance(def, parent, path, baseDir);
        else object(def, parent, path, baseDir);
        --depth_;
    }

    Object* lastBuilt = nullptr;

    void runFixes() {
        // A fix may not add fixes, but be safe if one does.
        for (std::size_t i = 0; i < fixes_.size(); ++i) fixes_[i]();
        fixes_.clear();
    }

private:
    void problemAt(const std::string& path, const std::string& problem) { errors.push_back(file_ + ": " + path + ": " + problem); }

    Object& create(std::string name, Object* parent) {
        if (parent) return parent->addChild(std::move(name));
        return scene_.createObject(std::move(name));
    }

    void object(const Json& def, Object* parent, const std::string& path, const fs::path& baseDir) {
        for (auto& [key, value] : def.items())
            if (!kObjectKeys.contains(key) && !objectKeys().contains(key)) problemAt(path, "unknown key '" + key + "'");
        std::string name = "Object";
        if (def.contains("name")) {
            if (def["name"].is_string()) name = def["name"].get<std::string>();
            else problemAt(path + ".name", "expected a string, got " + jsonKind(def["name"]));
        }
        Object& o = create(name, parent);
        lastBuilt = &o;
        applyCommon(o, def, path);
        for (auto& [key, handler] : objectKeys())
            if (def.contains(key)) withPath(path + "." + key, [&] { handler(o, def[key], *this); });
        if (def.contains("components")) components(o, def["components"], path + ".components");
        if (def.contains("children")) buildObjects(def["children"], &o, path + ".children", baseDir);
    }

    void applyCommon(Object& o, const Json& def, const std::string& path) {
        if (def.contains("tag")) {
            if (def["tag"].is_string()) o.setTag(def["tag"].get<std::string>());
            else problemAt(path + ".tag", "expected a string, got " + jsonKind(def["tag"]));
        }
        if (def.contains("active")) {
            if (def["active"].is_boolean()) o.setActive(def["active"].get<bool>());
            else problemAt(path + ".active", "expected true or false, got " + jsonKind(def["active"]));
        }
        if (def.contains("transform")) transform(o, def["transform"], path + ".transform");
    }

    void transform(Object& o, const Json& t, const std::string& path) {
        if (!t.is_object()) return problemAt(path, "expected an object, got " + jsonKind(t));
        withPath(path, [&] {
            for (auto& [key, value] : t.items()) {
                jsonPath_ = path + "." + key;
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
                    error("unknown key '" + key + "'");
                }
            }
        });
    }

    void components(Object& o, const Json& list, const std::string& path) {
        if (!list.is_array()) return problemAt(path, "expected an array of components, got " + jsonKind(list));
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& def = list[i];
            std::string at = path + "[" + std::to_string(i) + "]";
            if (!def.is_object() || !def.contains("type") || !def["type"].is_string()) {
                problemAt(at, "expected a component {\"type\": \"Name\", ...}");
                continue;
            }
            std::string type = def["type"].get<std::string>();
            const TypeInfo* info = registry().find(type);
            if (!info || !info->create) {
                problemAt(at, "unknown component type '" + type + "'");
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
            withPath(at + "." + key, [&] {
                if (key == "enabled") {
                    auto* b = dynamic_cast<Behaviour*>(&c);
                    bool on = true;
                    if (b && Codec<bool>::read(value, on, *this)) b->setEnabled(on);
                    return;
                }
                if (const FieldInfo* f = info.field(key)) f->read(self, value, *this);
                else error("unknown field '" + key + "'");
            });
        }
    }

    void include(const Json& def, Object* parent, const std::string& path, const fs::path& baseDir) {
        if (!def["include"].is_string()) return problemAt(path + ".include", "expected a file name");
        fs::path file;
        Json doc;
        if (!openNested(def["include"].get<std::string>(), baseDir, path + ".include", file, doc)) return;
        auto saved = enterFile(file);
        if (doc.is_object() && doc.contains("objects")) buildObjects(doc["objects"], parent, "objects", file.parent_path());
        else buildEntry(doc, parent, "(top)", file.parent_path());
        leaveFile(saved, file);
    }

    void instance(const Json& def, Object* parent, const std::string& path, const fs::path& baseDir) {
        for (auto& [key, value] : def.items())
            if (!kInstanceKeys.contains(key)) problemAt(path, "unknown key '" + key + "' in a prefab instance");
        if (!def["prefab"].is_string()) return problemAt(path + ".prefab", "expected a file name");
        fs::path file;
        Json doc;
        if (!openNested(def["prefab"].get<std::string>(), baseDir, path + ".prefab", file, doc)) return;
        if (doc.is_object() && doc.contains("objects") && doc["objects"].is_array() && doc["objects"].size() == 1)
            doc = doc["objects"][0];
        auto saved = enterFile(file);
        lastBuilt = nullptr;
        if (!doc.is_object() || doc.contains("include") || doc.contains("prefab")) {
            problemAt("(top)", "a prefab file holds one object definition");
        } else {
            // The root exists before its components read "@./" paths, so build by hand.
            prefabRoots_.push_back(nullptr);
            buildPrefabRoot(doc, parent, file.parent_path());
            prefabRoots_.pop_back();
        }
        Object* root = lastBuilt;
        leaveFile(saved, file);
        if (root) applyInstance(*root, def, path, baseDir);
    }

    void buildPrefabRoot(const Json& doc, Object* parent, const fs::path& baseDir) {
        Json head = doc;
        head.erase("components");
        head.erase("children");
        object(head, parent, "(top)", baseDir);
        Object* root = lastBuilt;
        if (!root) return;
        prefabRoots_.back() = root;
        if (doc.contains("components")) components(*root, doc["components"], "(top).components");
        if (doc.contains("children")) buildObjects(doc["children"], root, "(top).children", baseDir);
        lastBuilt = root;
    }

    void applyInstance(Object& root, const Json& def, const std::string& path, const fs::path& baseDir) {
        if (def.contains("name")) {
            if (def["name"].is_string()) root.setName(def["name"].get<std::string>());
            else problemAt(path + ".name", "expected a string");
        }
        applyCommon(root, def, path);
        prefabRoots_.push_back(&root);
        if (def.contains("override")) overrides(root, def["override"], path + ".override");
        if (def.contains("components")) components(root, def["components"], path + ".components");
        if (def.contains("children")) buildObjects(def["children"], &root, path + ".children", baseDir);
        prefabRoots_.pop_back();
        lastBuilt = &root;
    }

    // {"Type": {field: value}} for the root's first component of that type, or
    // {"Child/Path": {"Type": {...}, "active": false, ...}} for an object inside the prefab.
    void overrides(Object& target, const Json& fields, const std::string& path) {
        if (!fields.is_object()) return problemAt(path, "expected an object");
        for (auto& [key, value] : fields.items()) {
            std::string at = path + "." + key;
            if (const TypeInfo* info = registry().find(key)) {
                Component* c = componentOfType(target, key, [](Object&) { return nullptr; });
                if (!c) problemAt(at, "the prefab has no " + key + " component here");
                else if (!value.is_object()) problemAt(at, "expected an object of fields");
                else setFields(*c, *info, value, at);
            } else if (key == "tag" || key == "active" || key == "transform") {
                applyCommon(target, Json{{key, value}}, path);
            } else if (Object* child = target.findChild(key)) {
                overrides(*child, value, at);
            } else {
                problemAt(at, "no component type or child named '" + key + "' in the prefab");
            }
        }
    }

    bool openNested(const std::string& name, const fs::path& baseDir, const std::string& path, fs::path& file, Json& doc) {
        file = baseDir / name;
        std::error_code ec;
        if (!fs::exists(file, ec)) file = dataDir_ / name;
        if (!fs::exists(file, ec)) {
            problemAt(path, "no file '" + name + "'");
            return false;
        }
        file = fs::weakly_canonical(file, ec);
        if (openFiles_.contains(file.string())) {
            problemAt(path, "'" + name + "' includes itself");
            return false;
        }
        std::string error;
        doc = readJsonFile(file, error);
        if (!error.empty()) {
            errors.push_back(error);
            return false;
        }
        return true;
    }

    std::pair<std::string, std::string> enterFile(const fs::path& file) {
        openFiles_.insert(file.string());
        auto saved = std::make_pair(file_, jsonPath_);
        file_ = relativeName(file);
        return saved;
    }
    void leaveFile(const std::pair<std::string, std::string>& saved, const fs::path& file) {
        openFiles_.erase(file.string());
        file_ = saved.first;
        jsonPath_ = saved.second;
    }

    template <class F>
    void withPath(const std::string& path, F&& f) {
        std::string saved = jsonPath_;
        jsonPath_ = path;
        f();
        jsonPath_ = saved;
    }

public:
    std::string relativeName(const fs::path& file) const {
        std::error_code ec;
        fs::path rel = fs::relative(file, dataDir_.parent_path(), ec);
        return ec || rel.empty() || rel.string().starts_with("..") ? file.string() : rel.string();
    }
    void setFile(const std::string& label) { file_ = label; }
    void markOpen(const fs::path& file) { openFiles_.insert(fs::weakly_canonical(file).string()); }

private:
    Engine& engine_;
    Scene& scene_;
    fs::path dataDir_;
    std::string file_;
    std::string jsonPath_;
    std::vector<Object*> prefabRoots_;
    std::vector<std::function<void()>> fixes_;
    std::set<std::string> openFiles_;
    int depth_ = 0;
};

// Scene loading builds with the lifecycle held back; hooks run when the scene opens.
class LoadingGuard {
public:
    explicit LoadingGuard(Engine& e) : engine_(e), was_(e.loading()) { e.setLoading(true); }
    ~LoadingGuard() { engine_.setLoading(was_); }

private:
    Engine& engine_;
    bool was_;
};

}  // namespace

void addObjectKey(const std::string& key, ObjectKeyHandler handler) { objectKeys()[key] = std::move(handler); }

Json readJsonFile(const fs::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    Json doc = Json::parse(buffer.str(), nullptr, false);
    if (doc.is_discarded()) {
        // Parse again for the position of the fault; only bad files pay for this.
        try {
            [[maybe_unused]] Json probe = Json::parse(buffer.str());
        } catch (const Json::parse_error& e) {
            error = file.string() + ": not valid JSON (" + e.what() + ")";
            return nullptr;
        }
        error = file.string() + ": not valid JSON";
        return nullptr;
    }
    return doc;
}

std::unique_ptr<Scene> SceneLoader::loadFile(const fs::path& file, std::vector<std::string>& errors) {
    std::string error;
    Json doc = readJsonFile(file, error);
    if (!error.empty()) {
        errors.push_back(error);
        return nullptr;
    }
    return loadJson(doc, file.string(), file.parent_path(), errors);
}

std::unique_ptr<Scene> SceneLoader::loadJson(const Json& doc, const std::string& label, const fs::path& baseDir,
                                             std::vector<std::string>& errors) {
    if (!doc.is_object() || !doc.contains("objects")) {
        errors.push_back(label + ": a scene file is an object with \"name\" and \"objects\"");
        return nullptr;
    }
    std::string name = doc.contains("name") && doc["name"].is_string() ? doc["name"].get<std::string>() : label;
    auto scene = std::make_unique<Scene>(engine_, name);
    LoadingGuard guard(engine_);
    SceneBuild build(engine_, *scene, dataDir_);
    build.setFile(label);
    if (fs::exists(label)) build.markOpen(label);
    build.buildObjects(doc["objects"], nullptr, "objects", baseDir);
    build.runFixes();
    if (!build.errors.empty()) {
        errors.insert(errors.end(), build.errors.begin(), build.errors.end());
        return nullptr;
    }
    return scene;
}

Object* SceneLoader::instantiate(const Json& definition, Scene& scene, Object* parent, std::vector<std::string>& errors) {
    Object* built = nullptr;
    {
        LoadingGuard guard(engine_);
        SceneBuild build(engine_, scene, dataDir_);
        build.setFile("(instantiate)");
        build.buildEntry(definition, parent, "(object)", dataDir_);
        build.runFixes();
        built = build.lastBuilt;
        if (!build.errors.empty()) {
            errors.insert(errors.end(), build.errors.begin(), build.errors.end());
            if (built) {
                built->destroy();
            }
            return nullptr;
        }
    }
    if (built) engine_.wakeTree(*built);
    return built;
}

}  // namespace engine
