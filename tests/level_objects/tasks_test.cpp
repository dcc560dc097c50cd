/*
 * Checks how a task manager announces tasks through a dialogue and what completing a task does to
 * its object, its successor and the list. The fixture wires a hidden panel with two labels to the
 * dialogue, and the dialogue to the manager. Tests of the opening announcement fill taskList
 * before the first frame, since that frame is what sets the announcement going. After that they
 * step the clock with seconds() and read the panel and labels, or call the manager directly and
 * look at the tasks.
 */
#include "engine/ui/text.h"
#include "game/level_objects/task.h"
#include "game/level_objects/task_dialogue.h"
#include "game/level_objects/task_manager.h"
#include "level_fixture.h"

namespace level_test {
namespace {

using game::Task;

class TasksTest : public LevelFixture {
protected:
    TasksTest() {
        Object& hud = make("HUD");
        dialogue = &hud.addComponent<game::TaskDialogue>();
        panel = &make("Panel", &hud);
        // Starts off, so that finding it on later shows that the dialogue opened it.
        panel->setActive(false);
        dialogue->taskDialogue.reset(panel);
        dialogue->title.reset(&make("Title", panel).addComponent<Text>());
        dialogue->content.reset(&make("Content", panel).addComponent<Text>());
        manager = &make("Tasks").addComponent<game::TaskManager>();
        manager->taskDialogue.reset(dialogue);
    }
    // Builds a task whose description follows from its title ("Park here" gives "Park here
    // described"), so one argument fixes what both labels must say.
    Task& task(const std::string& name, const std::string& title, bool switchable = false) {
        Task& t = make(name).addComponent<Task>();
        t.taskName = title;
        t.taskDescription = title + " described";
        t.switchAbleTask = switchable;
        return t;
    }
    std::string title() const { return dialogue->title->text; }

    game::TaskDialogue* dialogue = nullptr;
    Object* panel = nullptr;
    game::TaskManager* manager = nullptr;
};

TEST_F(TasksTest, FirstTaskIsAnnouncedLabelsAtOncePanelFromOneToFiveSeconds) {
    manager->taskList = {&task("Park", "Park here")};
    engine.frame();
    EXPECT_EQ(title(), "Park here");
    EXPECT_EQ(dialogue->content->text, "Park here described");
    // The waits add up to 0.95, 1.05, 4.9 and 5.0 s after the first frame, so the checks sit close
    // on both sides of the show at 1 s and the hide at 5 s.
    seconds(0.95f);
    EXPECT_FALSE(panel->activeSelf());
    seconds(0.1f);
    EXPECT_TRUE(panel->activeSelf());
    seconds(3.85f);
    EXPECT_TRUE(panel->activeSelf());
    seconds(0.1f);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(TasksTest, EmptyTitleStillShowsThePanel) {
    manager->taskList = {&task("Blank", "")};
    // Old text in the label proves that the empty title is really written over it instead of being
    // skipped.
    dialogue->title->text = "old";
    engine.frame();
    seconds(1.1f);
    EXPECT_EQ(title(), "");
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(TasksTest, SecondRequestThreeSecondsLaterIsHiddenWithTheFirst) {
    Task& second = task("Second", "Second");
    manager->taskList = {&task("First", "First"), &second};
    engine.frame();
    seconds(3);
    // At 3 s the panel is still on from the first request. The labels change at once, but the
    // first request's hide at 5 s is not put off, so the second title is on view for about 2 s.
    manager->ShowTask(&second);
    EXPECT_EQ(title(), "Second");
    seconds(2.05f);   // 5 s after the first request
    EXPECT_FALSE(panel->activeSelf());
    seconds(2.5f);    // the second request's own show and hide have run: show came first
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(TasksTest, EmptyListAnnouncesNothingAndSaysSo) {
    engine.frame();
    seconds(1.5f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(engine.log().contains("TaskManager on 'Tasks' has no first task to announce"));
}

TEST_F(TasksTest, CompletingASwitchableTaskBringsOnItsSuccessor) {
    Task& first = task("First", "First", true);
    Task& next = task("Next", "Next");
    // The successor starts off, so its being on afterwards must come from the completion.
    next.object().setActive(false);
    first.nextTask.reset(&next);
    manager->taskList = {&first, &next};
    engine.frame();
    seconds(2);
    manager->CompleteTask(&first);
    EXPECT_FALSE(first.object().activeSelf());
    EXPECT_TRUE(next.object().activeSelf());
    EXPECT_TRUE(first.isComplete);
    EXPECT_EQ(title(), "Next");
    // Stops the test on a wrong size, because the next line reads index 0 and an empty list has
    // none.
    ASSERT_EQ(manager->taskList.size(), 1u);
    EXPECT_EQ(manager->taskList[0].get(), &next);
}

TEST_F(TasksTest, CompletionWithoutSuccessorOrSwitchAnnouncesNothing) {
    struct Case {
        bool switchable;
        bool hiddenAfter;
    };
    // Both rounds share one scene and an empty taskList. The switchable task without a successor
    // hides itself; the plain task stays on and leaves its successor off.
    for (auto [switchable, hiddenAfter] : {Case{true, true}, Case{false, false}}) {
        Task& t = task("Task", "Task", switchable);
        Task& other = task("Other", "Other");
        other.object().setActive(false);
        if (!switchable) t.nextTask.reset(&other);   // a successor of a plain task is not brought on
        // Written anew in each round, so any announcement made during CompleteTask would show as a
        // changed title.
        dialogue->title->text = "before";
        manager->CompleteTask(&t);
        EXPECT_EQ(t.object().activeSelf(), !hiddenAfter) << switchable;
        EXPECT_FALSE(other.object().activeSelf()) << switchable;
        EXPECT_TRUE(t.isComplete);
        EXPECT_EQ(title(), "before");
    }
}

// The list must keep its one entry: a task is looked up in it by identity, and a stray one must
// not push out another.
TEST_F(TasksTest, CompletingATaskNotInTheListMarksItOnly) {
    Task& listed = task("Listed", "Listed");
    manager->taskList = {&listed};
    Task& stray = task("Stray", "Stray");
    manager->CompleteTask(&stray);
    EXPECT_TRUE(stray.isComplete);
    ASSERT_EQ(manager->taskList.size(), 1u);
    EXPECT_EQ(manager->taskList[0].get(), &listed);
}

TEST_F(TasksTest, TasksAreReachedByNameFromLevelData) {
    Task& t = task("Park", "Park");
    // The task travels as a generic component reference, the form a call by name takes; the flag
    // checked below shows that it arrived as this very task.
    Arg arg{ComponentRef<Component>(&t)};
    EXPECT_EQ(callOp(*manager, "CompleteTask", std::span<const Arg>(&arg, 1)), "");
    EXPECT_TRUE(t.isComplete);
}

}  // namespace
}  // namespace level_test
