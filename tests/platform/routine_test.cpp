/*
 * Drives coroutine routines through a headless host, one fixed step at a time, and compares the
 * journal they write with the expected order. Starting a routine runs it at once to its first
 * wait; after that the scene's scheduler resumes it during frames. The tests then cover waiting on
 * time, on a child and on a handle, and the ways a routine ends: by itself, by a stop, with its
 * owner or guard, or by an exception. The last ones destroy the owner while its routines are
 * starting or running.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host/headless_host.h"
#include "platform/system/log.h"

using namespace ZimbryCards::Platform;

namespace {

using Journal = std::vector<std::string>;

// With frames = 2 it writes tag0 at the start, tag1 on the first frame and tag! on the second;
// with 0 it ends without suspending. The tag is taken by value so that the coroutine keeps its own
// copy across waits.
Routine Ticks(Journal* log, std::string tag, int frames) {
    for (int i = 0; i < frames; ++i) {
        log->push_back(tag + std::to_string(i));
        co_await NextFrame();
    }
    log->push_back(tag + "!");
}

Routine Sleeper(Journal* log, double seconds) {
    log->push_back("dort");
    co_await WaitRealtime(seconds);
    log->push_back("réveil");
}

Routine Parent(Journal* log) {
    log->push_back("p:avant");
    // Awaiting a routine runs it as a child: it starts inside this same segment, and the parent
    // goes on only when it has ended.
    co_await Ticks(log, "c", 2);
    log->push_back("p:après");
}

Routine WaitsOn(Journal* log, RoutineHandle other) {
    co_await other;
    log->push_back("attendu");
}

Routine Throws(Journal* log) {
    log->push_back("t");
    co_await NextFrame();
    throw std::runtime_error("panne");
}

struct Owner : Component {};

struct Fixture : ::testing::Test {
    HeadlessHost host{1080, 1920};
    Journal log;
    Node& node = host.GetScene().CreateNode("N");
    Owner& owner = node.Add<Owner>();
    void Frames(int n) {
        // Each frame is 0.1 s on the host's clock, so timed waits don't depend on how fast the
        // test runs.
        for (int i = 0; i < n; ++i) host.Step(0.1);
    }
};

TEST_F(Fixture, EagerStartThenOneStepPerFrameInStartOrder) {
    owner.StartRoutine(Ticks(&log, "a", 2));
    owner.StartRoutine(Ticks(&log, "b", 1));
    EXPECT_EQ(log, (Journal{"a0", "b0"})) << "first segments run synchronously";
    Frames(1);
    // On the same frame the first routine writes its second tick and the other one ends, in the
    // order they were started.
    EXPECT_EQ(log, (Journal{"a0", "b0", "a1", "b!"}));
    Frames(1);
    EXPECT_EQ(log.back(), "a!");
    EXPECT_EQ(host.GetScene().Routines().Count(), 0u);
}

TEST_F(Fixture, RoutineWithoutWaitEndsAtStart) {
    const RoutineHandle h = owner.StartRoutine(Ticks(&log, "z", 0));
    // The handle of a routine that ended during its own start is still valid to ask, and answers
    // that nothing runs.
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(log, (Journal{"z!"}));
}

TEST_F(Fixture, RealtimeWaitUsesTheFrameClock) {
    owner.StartRoutine(Sleeper(&log, 0.25));
    // A wait can end only on a frame, so 0.25 s is not met at 0.2 and is met at 0.3.
    Frames(2);  // 0.2 s
    EXPECT_EQ(log.back(), "dort");
    Frames(1);  // 0.3 s
    EXPECT_EQ(log.back(), "réveil");
}

TEST_F(Fixture, ChildRoutineResumesParentInTheFrameItEnds) {
    owner.StartRoutine(Parent(&log));
    EXPECT_EQ(log, (Journal{"p:avant", "c0"}));
    Frames(1);
    EXPECT_EQ(log.back(), "c1");
    Frames(1);
    // The child's end and the parent's next line fall in the same frame; a chain of routines costs
    // no extra frame per level.
    EXPECT_EQ(log, (Journal{"p:avant", "c0", "c1", "c!", "p:après"}));
}

TEST_F(Fixture, WaitOnHandleAndOnEndedHandle) {
    const RoutineHandle a = owner.StartRoutine(Ticks(&log, "a", 1));
    owner.StartRoutine(WaitsOn(&log, a));
    Frames(1);
    EXPECT_EQ(log, (Journal{"a0", "a!", "attendu"}));
    owner.StartRoutine(WaitsOn(&log, a));  // already ended: no wait
    EXPECT_EQ(log.back(), "attendu");
    // The size tells the second entry from the first, since both waiters write the same word.
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(Fixture, StopOneStopAllAndStopWithOwnerOrGuard) {
    const RoutineHandle a = owner.StartRoutine(Ticks(&log, "a", 5));
    owner.StartRoutine(Ticks(&log, "b", 5));
    // Stopped between frames, the routine keeps the entry it wrote at its start and adds no other.
    owner.StopRoutine(a);
    EXPECT_FALSE(a.IsRunning());
    Frames(1);
    EXPECT_EQ(log, (Journal{"a0", "b0", "b1"}));
    owner.StopAllRoutines();
    Frames(1);
    EXPECT_EQ(log.size(), 3u);

    Node& guard = host.GetScene().CreateNode("Garde");
    // The guard is a second node that the routine depends on besides its owner; losing either one
    // ends it.
    const RoutineHandle g = owner.StartRoutine(Ticks(&log, "g", 5), guard.Ref());
    guard.Destroy();
    EXPECT_FALSE(g.IsRunning()) << "a guard's death stops the routine at once";

    const RoutineHandle o = owner.StartRoutine(Ticks(&log, "o", 5));
    node.Destroy();
    EXPECT_FALSE(o.IsRunning()) << "an owner's destruction stops its routines";
}

TEST_F(Fixture, StoppingAParentStopsItsChild) {
    const RoutineHandle p = owner.StartRoutine(Parent(&log));
    // The parent is suspended on its child at this point, so the stop has to reach down to the
    // child, or "c1" would still be written.
    owner.StopRoutine(p);
    Frames(2);
    EXPECT_EQ(log, (Journal{"p:avant", "c0"}));
    EXPECT_EQ(host.GetScene().Routines().Count(), 0u);
}

TEST_F(Fixture, CountOfOneOwnerTakesInTheChildrenItsRoutinesWaitOn) {
    RoutineScheduler& routines = host.GetScene().Routines();
    // Only the address serves, as the key of an owner that is not a component; the value is never
    // read.
    const int other = 0;
    owner.StartRoutine(Parent(&log));
    routines.Start(Ticks(&log, "x", 5), &other);
    // The parent routine and the child it waits on make 2. The cast asks with the component's
    // address, the key its routines are counted under.
    EXPECT_EQ(routines.Count(static_cast<const Component*>(&owner)), 2u);
    EXPECT_EQ(routines.Count(&other), 1u);
    owner.StopAllRoutines();
    EXPECT_EQ(routines.Count(static_cast<const Component*>(&owner)), 0u);
    EXPECT_EQ(routines.Count(), 1u);
}

TEST_F(Fixture, EscapingExceptionIsLoggedAndEndsOnlyThatRoutine) {
    LogCapture capture;
    const RoutineHandle t = owner.StartRoutine(Throws(&log));
    owner.StartRoutine(Ticks(&log, "s", 2));
    // The exception leaves the first routine on frame one; the second needs frame two to end,
    // which shows that the scheduler went on.
    Frames(2);
    EXPECT_FALSE(t.IsRunning());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "panne"));
    EXPECT_EQ(log.back(), "s!");
}

// A routine that destroys its own owner keeps running to its next suspension, then stops.
Routine SelfDestruct(Journal* log, NodeRef self) {
    log->push_back("avant");
    // From here on the handle yields null, so the code below must not go through it again.
    self->Destroy();
    log->push_back("après");
    co_await NextFrame();
    log->push_back("jamais");
}

TEST_F(Fixture, RoutineDestroyingItsOwnerStopsAtSuspension) {
    struct Starter : Component {
        Journal* log;
        void Update() override {
            if (log->empty()) StartRoutine(Wrap(log, GetNode().Ref()));
        }
        // The destroying routine runs as a child here, so the parent waiting on it has to be
        // stopped as well, and the count at the end must be 0.
        static Routine Wrap(Journal* log, NodeRef self) {
            co_await NextFrame();
            co_await SelfDestruct(log, self);
        }
    };
    node.Add<Starter>().log = &log;
    Frames(4);
    EXPECT_EQ(log, (Journal{"avant", "après"}));
    EXPECT_EQ(host.GetScene().Routines().Count(), 0u);
}

// Counts its resumptions on the component that owns it.
struct Counter : Component {
    int resumed = 0;
    // Writes through a plain pointer after each wait without a check, so it relies on the
    // scheduler stopping it before its component is freed.
    static Routine Loop(Counter* self) {
        for (;;) {
            co_await NextFrame();
            ++self->resumed;
        }
    }
};

TEST_F(Fixture, ARoutineStartedOnADyingComponentIsRefused) {
    Scene& scene = host.GetScene();
    Node& dying = scene.CreateNode("Mourant");
    auto& onNode = dying.Add<Counter>();
    Node& other = scene.CreateNode("Vivant");
    auto& alone = other.Add<Counter>();
    dying.Destroy();
    alone.Destroy();
    // Between the destroy and the sweep, then from the hooks the sweep runs.
    EXPECT_FALSE(onNode.StartRoutine(Counter::Loop(&onNode)).IsRunning());
    EXPECT_FALSE(alone.StartRoutine(Counter::Loop(&alone)).IsRunning());
    // Starts a routine from each of the two hooks that run during the sweep, when the component is
    // about to be freed.
    struct LastWords : Counter {
        void OnDisable() override { StartRoutine(Loop(this)); }
        void OnDestroy() override { StartRoutine(Loop(this)); }
    };
    scene.CreateNode("Adieu").Add<LastWords>().GetNode().Destroy();
    Frames(3);  // the sweep frees them; a routine left behind would resume on freed memory
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

}  // namespace
