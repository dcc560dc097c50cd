// LiveList: the enabled-and-active components of one kind in an engine (cameras, lights,
// renderers), kept by their onEnable/onDisable so drawing need not walk the scene.
// One per engine and kind: engine.global<LiveList<Camera>>().
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

template <class T>
class LiveList {
public:
    void add(T& item) {
        if (std::find(items_.begin(), items_.end(), &item) == items_.end()) items_.push_back(&item);
        ++version_;
    }
    void remove(T& item) {
        std::erase(items_, &item);
        ++version_;
    }
    const std::vector<T*>& items() const { return items_; }   // in the order they went live
    std::uint64_t version() const { return version_; }         // bumped on every change

private:
    std::vector<T*> items_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
