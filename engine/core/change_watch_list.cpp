#include "engine/core/change_watch_list.h"

namespace engine {

ChangeWatchList::~ChangeWatchList() {
    while (head_) head_->leave();
}

void ChangeWatchList::notify() const {
    // A watch may leave while it is told; its successor is taken first.
    for (ChangeWatch* w = head_; w;) {
        ChangeWatch* next = w->next_;
        w->changed();
        w = next;
    }
}

}  // namespace engine
