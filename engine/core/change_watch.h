// ChangeWatch: one party's interest in something that changes (a transform, a collider's
// shape), so it hears of each change instead of polling for it. The watched thing keeps
// its watches in a ChangeWatchList. Either side may be destroyed first: a watch leaves its
// list when it goes, and a list that goes leaves its watches watching nothing.
#pragma once

namespace engine {

class ChangeWatchList;

class ChangeWatch {
public:
    ChangeWatch() = default;
    virtual ~ChangeWatch() { leave(); }
    ChangeWatch(const ChangeWatch&) = delete;
    ChangeWatch& operator=(const ChangeWatch&) = delete;

    void watch(ChangeWatchList& list);   // leaves the list it was in first
    void leave();
    bool watching() const { return list_ != nullptr; }
    virtual void changed() = 0;

private:
    friend class ChangeWatchList;
    ChangeWatchList* list_ = nullptr;
    ChangeWatch* prev_ = nullptr;
    ChangeWatch* next_ = nullptr;
};

}  // namespace engine
