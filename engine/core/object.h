// Object: a scene object. Name, tag, active flag, a transform, ordered children (owned)
// and ordered components (owned). Objects belong to their scene; others hold ObjectRefs.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class Component;
class Engine;
class Scene;

class Object {
public:
    Object(Engine& engine, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Hierarchy. Children are owned; setParent moves ownership (nullptr: to the scene root).
    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    Object& addChild(std::string name);                 // new child, last in order
    void setParent(Object* parent, bool keepWorldPosition = true);
    Object* findChild(std::string_view path) const;      // "A/B": direct children by name
    int siblingIndex() const;
    void setAsLastSibling();                             // drawn over its siblings; a root stays put
    bool isDescendantOf(const Object& ancestor) const;
    std::string path() const;                            // "Root/Child", for messages
    Object& root();

    // Components, in order.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T& addComponent();
    Component& addComponent(std::unique_ptr<Component> component);
    void removeComponent(Component& component);          // deferred to the end of the frame
    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // Calls `visit(T*)` for each T here and below, as getComponentsInChildren lists them,
    // without building the list (for code that runs every frame).
    template <class T, class Visit>
    void forEachComponentInChildren(Visit&& visit, bool includeInactive = false) const;

    void keepAcrossLoads();                              // move this root to the persistent root
    void destroy();                                      // deferred to the end of the frame
    bool destroyed() const { return destroyed_; }

    Scene* scene() const { return scene_; }
    Lifetime& lifetime() { return lifetime_; }

    // Engine internals: the scene tree and lifecycle bookkeeping.
    void attachToScene(Scene* scene);
    std::unique_ptr<Object> detachChild(Object& child);
    void adoptChild(std::unique_ptr<Object> child, int index = -1);
    void refreshActive();                                // recompute activeInHierarchy below
    void markDestroyed();
    void sweepRemovedComponents();

private:
    template <class T, class Visit>
    bool visitComponents(bool includeInactive, Visit&& visit) const;   // false: stopped

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    Transform transform_{*this};
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Lifetime lifetime_;
};

}  // namespace engine

#include "engine/core/component.h"

namespace engine {

template <class T>
T& Object::addComponent() {
    return static_cast<T&>(addComponent(std::make_unique<T>()));
}

template <class T>
T* Object::getComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->removed()) return t;
    return nullptr;
}

template <class T, class Visit>
bool Object::visitComponents(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->removed())
            if (!visit(t)) return false;
    for (const auto& child : children_)
        if (!child->template visitComponents<T>(includeInactive, visit)) return false;
    return true;
}

template <class T>
T* Object::getComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    visitComponents<T>(includeInactive, [&](T* t) {
        found = t;
        return false;
    });
    return found;
}

template <class T>
T* Object::getComponentInParent() const {
    for (const Object* o = this; o; o = o->parent())
        if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
}

template <class T, class Visit>
void Object::forEachComponentInChildren(Visit&& visit, bool includeInactive) const {
    visitComponents<T>(includeInactive, [&](T* t) {
        visit(t);
        return true;
    });
}

template <class T>
std::vector<T*> Object::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    visitComponents<T>(includeInactive, [&](T* t) {
        out.push_back(t);
        return true;
    });
    return out;
}

}  // namespace engine
