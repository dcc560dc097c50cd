// ChangeWatchList: the watches of one changing thing (see ChangeWatch). A copy of the thing
// starts with no watches: they were interested in the original.
#pragma once
#include "engine/core/change_watch.h"

namespace engine {

class ChangeWatchList {
public:
    ChangeWatchList() = default;
    ChangeWatchList(const ChangeWatchList&) {}
    ChangeWatchList& operator=(const ChangeWatchList&) { return *this; }
    ~ChangeWatchList();

    void notify() const;   // every watch, in the order they began watching
    bool empty() const { return head_ == nullptr; }

private:
    friend class ChangeWatch;
    ChangeWatch* head_ = nullptr;
    ChangeWatch* tail_ = nullptr;
};

}  // namespace engine
