/*
 * Checks that watches hear a list's notifications in the order they joined, and that a watch and
 * its list may end in either order. Each Note writes its name into a vector shared by the test, so
 * one comparison shows both who was told and in what turn. A Note can also leave from inside
 * changed(), while notify() is still under way.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/change_watch.h"
#include "engine/core/change_watch_list.h"

namespace {

using engine::ChangeWatch;
using engine::ChangeWatchList;

struct Note : ChangeWatch {
    Note(std::string name, std::vector<std::string>& heard) : name(std::move(name)), heard(heard) {}
    void changed() override {
        heard.push_back(name);
        if (leaveWhenTold) leave();
    }
    std::string name;
    std::vector<std::string>& heard;
    bool leaveWhenTold = false;
};

TEST(ChangeWatchTest, EveryWatchIsToldInTurnUntilItLeavesOrMoves) {
    std::vector<std::string> heard;
    ChangeWatchList list, other;
    Note a("a", heard), b("b", heard), c("c", heard);
    a.watch(list);
    b.watch(list);
    c.watch(list);
    b.leaveWhenTold = true;
    list.notify();
    list.notify();
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "c", "a", "c"})) << "b left while told; c still heard";
    heard.clear();
    a.watch(other);   // moves: one list at a time
    list.notify();
    other.notify();
    EXPECT_EQ(heard, (std::vector<std::string>{"c", "a"}));
    // b left during the first notify, so c is the last in list and a the last in other.
    c.leave();
    a.leave();
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(other.empty());
}

TEST(ChangeWatchTest, EitherSideMayGoFirst) {
    std::vector<std::string> heard;
    auto list = std::make_unique<ChangeWatchList>();
    Note kept("kept", heard);
    {
        // Joins first and ends at the closing brace, so the later notify() must not reach it.
        Note gone("gone", heard);
        gone.watch(*list);
        kept.watch(*list);
    }
    list->notify();
    EXPECT_EQ(heard, std::vector<std::string>{"kept"});
    ChangeWatchList copy = *list;   // a copied thing starts unwatched
    EXPECT_TRUE(copy.empty());
    list.reset();
    EXPECT_FALSE(kept.watching());
    kept.leave();   // leaving nothing is harmless, as is the destructor after it
}

}  // namespace
