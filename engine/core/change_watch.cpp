/*
 * Splices a watch into or out of its list's doubly linked chain; head_ and tail_ stand in for the
 * missing neighbour at either end.
 */
#include "engine/core/change_watch.h"

#include "engine/core/change_watch_list.h"

namespace engine {

void ChangeWatch::watch(ChangeWatchList& list) {
    leave();
    list_ = &list;
    prev_ = list.tail_;
    (prev_ ? prev_->next_ : list.head_) = this;
    list.tail_ = this;
}

void ChangeWatch::leave() {
    if (!list_) return;
    (prev_ ? prev_->next_ : list_->head_) = next_;
    (next_ ? next_->prev_ : list_->tail_) = prev_;
    list_ = nullptr;
    prev_ = next_ = nullptr;
}

}  // namespace engine
