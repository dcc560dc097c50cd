/*
 * Checks when routines and timed calls run, counted in frames of a sixtieth of a second. Stepper
 * notes the frame number each time one of its routines resumes, and Recorder writes its operations
 * to the fixture's journal. The tests start work, run a known number of frames, and compare frame
 * numbers or journal lines.
 */
#include <gtest/gtest.h>

#include "recorder.h"

namespace {
using namespace engine;
using testing_support::addRecorder;
using testing_support::Journal;
using testing_support::Recorder;

class Stepper : public Behaviour {
public:
    static constexpr const char* kTypeName = "Stepper";
    std::vector<std::int64_t> resumedAt;
    static void reflect(Reflect<Stepper>&) {}
    // Has no end of its own, so it runs until its object is deactivated or goes away. The next
    // wait begins only after the previous one has resumed.
    Routine every(float seconds) {
        for (;;) {
            co_await waitSeconds(seconds);
            resumedAt.push_back(engine().time().frameCount);
        }
    }
    // Ends after n resumes, which lets a test check that a finished routine is no longer counted
    // as running.
    Routine frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await nextFrame();
            resumedAt.push_back(engine().time().frameCount);
        }
    }
};

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        registry().add<Recorder>();
        registry().add<Stepper>();
        engine.log().setEcho(false);
    }
    Journal journal;   // outlives the engine: recorders write to it while it shuts down
    Engine engine;
};

TEST_F(SchedulerTest, ShortWaitAtSixtyFramesResumesEverySecondFrame) {
    auto& s = engine.scene().createObject("S").addComponent<Stepper>();
    s.startRoutine(s.every(0.03f));
    engine.runFrames(8);
    // One frame is about 0.0167 s, short of 0.03, and two are 0.0333, so every wait takes two
    // frames.
    EXPECT_EQ(s.resumedAt, (std::vector<std::int64_t>{2, 4, 6, 8}));
}

TEST_F(SchedulerTest, HundredAndOneShortWaitsTakeTwoHundredTwoFrames) {
    auto& s = engine.scene().createObject("S").addComponent<Stepper>();
    s.startRoutine(s.every(0.03f));
    int frames = 0;
    while (s.resumedAt.size() < 101 && frames < 1000) {
        engine.frame();
        ++frames;
    }
    // Each wait is measured from the frame that resumed the last one, and the overshoot is not
    // carried over: 101 waits of two frames make 202. On a fixed grid, 101 times 0.03 s is 3.03 s,
    // which would be reached at frame 182.
    EXPECT_EQ(frames, 202);
}

TEST_F(SchedulerTest, NothingScaledAdvancesAtTimeScaleZero) {
    auto& s = engine.scene().createObject("S").addComponent<Stepper>();
    auto& r = addRecorder(engine.scene().createObject("R"), journal, "r");
    s.startRoutine(s.every(0.1f));
    r.invoke("Ping", 0.05f);
    engine.time().setTimeScale(0);
    engine.runFrames(100);
    EXPECT_TRUE(s.resumedAt.empty());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Ping"), 0);
    engine.time().setTimeScale(1);
    // Six frames add up to 0.1 s. Ping falls due after three of them and the routine resumes once
    // at the end, so the 100 frames at scale zero counted for nothing.
    engine.runFrames(6);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Ping"), 1);
    EXPECT_EQ(s.resumedAt.size(), 1u);
}

TEST_F(SchedulerTest, NextFrameResumesOncePerFrame) {
    auto& s = engine.scene().createObject("S").addComponent<Stepper>();
    engine.frame();
    s.startRoutine(s.frames(3));
    engine.runFrames(5);
    // One frame has passed before the start, so the first resume falls in frame 2.
    EXPECT_EQ(s.resumedAt, (std::vector<std::int64_t>{2, 3, 4}));
    EXPECT_EQ(engine.scheduler().runningRoutines(), 0u);
}

TEST_F(SchedulerTest, DeactivatingTheObjectEndsItsRoutines) {
    Object& parent = engine.scene().createObject("P");
    auto& s = parent.addChild("S").addComponent<Stepper>();
    // 0.01 s is shorter than a frame, so a surviving routine would resume in each of the five
    // frames after reactivation.
    s.startRoutine(s.every(0.01f));
    engine.runFrames(2);
    parent.setActive(false);
    std::size_t before = s.resumedAt.size();
    parent.setActive(true);
    engine.runFrames(5);
    EXPECT_EQ(s.resumedAt.size(), before);
    EXPECT_EQ(engine.scheduler().runningRoutines(), 0u);
}

// The call for 0.5 s is requested first but runs last, while two calls due at the same moment keep
// the order in which they were requested.
TEST_F(SchedulerTest, TimedCallsRunInTheOrderTheyFallDue) {
    auto& a = addRecorder(engine.scene().createObject("A"), journal, "a");
    auto& b = addRecorder(engine.scene().createObject("B"), journal, "b");
    a.invoke("Ping", 0.5f);
    b.invoke("Ping", 0.2f);
    b.invoke("Tick", 0.2f);
    engine.runFrames(60);
    Journal calls;
    // Drops the lifecycle lines the recorders also write.
    for (auto& line : journal)
        if (line.ends_with("Ping") || line.ends_with("Tick")) calls.push_back(line);
    EXPECT_EQ(calls, (Journal{"b.Ping", "b.Tick", "a.Ping"}));
}

TEST_F(SchedulerTest, RepeatingCallsCancelAndReport) {
    auto& r = addRecorder(engine.scene().createObject("R"), journal, "r");
    r.invokeRepeating("Tick", 0, 0.5f);
    EXPECT_TRUE(r.isInvoking("Tick"));
    engine.runFrames(61);   // just past 1 s: at 0, 0.5 and 1.0
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Tick"), 3);
    r.cancelInvoke();
    // Without a name, isInvoking asks about any pending call, and cancelInvoke cancels them all.
    EXPECT_FALSE(r.isInvoking());
    engine.runFrames(60);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Tick"), 3);
}

TEST_F(SchedulerTest, UnknownNameIsLoggedOnceAndDestroyedOwnersAreDropped) {
    auto& r = addRecorder(engine.scene().createObject("R"), journal, "r");
    r.invoke("Missing", 0);
    r.invoke("Missing", 0);
    // No frame has run yet, so the name is checked when the call is requested, not when it falls
    // due.
    EXPECT_EQ(engine.log().count("Timed call 'Missing' is not an operation of Recorder"), 1u);
    r.invoke("Ping", 0.5f);
    // Ping is still waiting at this point; its owner goes away before 0.5 s have passed, so the
    // call must be dropped and not run on a dead object.
    r.object().destroy();
    engine.runFrames(60);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Ping"), 0);
    EXPECT_EQ(engine.scheduler().pendingCalls(), 0u);
}

TEST_F(SchedulerTest, ACallDueThisFrameRunsAfterUpdate) {
    auto& r = addRecorder(engine.scene().createObject("R"), journal, "r");
    engine.frame();
    // The first frame already wrote the lifecycle entries, so only the timed call is left to
    // appear.
    journal.clear();
    r.invoke("Ping", 0);
    engine.frame();
    EXPECT_EQ(journal, (Journal{"r.Ping"}));
}
}  // namespace
