// Scene: a named tree of objects. The engine owns the open scene and a persistent scene
// that holds the objects kept across loads.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

    Object& createObject(std::string name);                  // a new root, last in order
    Object* find(std::string_view path) const;               // "Root/Child/Grandchild"

    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (const auto& root : roots_)
            if (T* t = root->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& root : roots_) {
            auto found = root->getComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
        return out;
    }

    // Engine internals: moving roots between scenes and parents.
    std::unique_ptr<Object> detachRoot(Object& root);
    void adoptRoot(std::unique_ptr<Object> root, int index = -1);
    void clear();   // ends every object: lifecycle hooks run, then they are freed

private:
    Engine& engine_;
    std::string name_;
    std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace engine
