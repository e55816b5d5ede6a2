/*
 * Runs coroutines and delayed calls through the frame loop and compares what ran, and in which
 * frame, with exact lists. The small coroutines append "tag@frame" to one shared list, which the
 * fixture clears before it creates the host component that owns the work. A test starts routines
 * or schedules calls on a component, advances frames, then reads the list. Work started before the
 * first frame is marked @0, so each later number tells which frame ended a wait.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/WorldTest.h"

namespace {
using engine::Routine;
using engine::SceneObject;
using engine::Time;
using rrtest::Probe;
using Strings = std::vector<std::string>;

// Each step records "<tag>@<frame>".
std::vector<std::string> g_steps;
void mark(const std::string& tag) { g_steps.push_back(tag + "@" + std::to_string(Time::frameCount())); }

Routine waitSeconds(float s) {
  mark("begin");
  co_await engine::WaitForSeconds{s};
  mark("end");
}
// Marks before it waits, so one more resume is needed after the last tick to leave the loop: with
// n = 3 it ticks in frames 0, 1 and 2 and ends in frame 3.
Routine everyFrame(int n) {
  for (int i = 0; i < n; ++i) {
    mark("tick");
    co_await engine::NextFrame{};
  }
}
Routine endOfFrame() {
  mark("before");
  co_await engine::EndOfFrame{};
  mark("eof");
  // Reached at the end of a frame; it has to hold until the end of the next one and not complete
  // in the same pass.
  co_await engine::EndOfFrame{};
  mark("eof");
}
Routine child() {
  mark("c1");
  co_await engine::NextFrame{};
  mark("c2");
}
Routine parent() {
  mark("p1");
  co_await child();
  mark("p2");
}
Routine stopsAll(Probe& owner) {
  mark("s1");
  co_await engine::NextFrame{};
  // This stops the calling routine as well, yet its coroutine frame has to stay alive until the
  // next wait, because the code below still runs.
  owner.stopAllRoutines();
  mark("s2");  // runs on to the next wait, then ends
  co_await engine::NextFrame{};
  mark("never");
}
// The flag is held by reference, so a change made by the caller is seen, and the caller's variable
// has to outlive the routine.
Routine until(const bool& flag) {
  co_await engine::Until{[&flag] { return flag; }};
  mark("until");
}

class Routines : public rrtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    g_steps.clear();
    host = &SceneObject::create("Host").addComponent<Probe>("host");
  }
  Probe* host = nullptr;
};

// When a wait ends, at two frame rates. Routines and calls start at time 0, before frame 1.
struct TimingCase {
  const char* name;
  double dt;
  Strings expected;  // after 1 s of frames
};
// GoogleTest finds this overload by argument type and prints the name where it would otherwise
// print the bytes of the struct.
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class RoutineTiming : public Routines, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(RoutineTiming, WaitsEndOnTheFirstFrameThatReachesTheirTime) {
  const TimingCase& c = GetParam();
  host->startRoutine(waitSeconds(0.5f));
  host->invoke("once", 0.25f, [] { mark("invoke"); });
  host->invokeRepeating("every", 0.25f, 0.5f, [] { mark("repeat"); });
  runFor(1.0, c.dt);
  EXPECT_EQ(g_steps, c.expected);
  EXPECT_TRUE(host->isInvoking("every"));
  EXPECT_FALSE(host->isInvoking("once"));
}

INSTANTIATE_TEST_SUITE_P(
    Rates, RoutineTiming,
    ::testing::Values(TimingCase{"At60", 1.0 / 60.0, {"begin@0", "invoke@15", "repeat@15", "end@30", "repeat@45"}},
                      TimingCase{"At30", 1.0 / 30.0, {"begin@0", "invoke@8", "repeat@8", "end@15", "repeat@23"}}),
    [](const ::testing::TestParamInfo<TimingCase>& i) { return std::string(i.param.name); });

TEST_F(Routines, TheFirstStepRunsAtOnceAndEachWaitResumesAtItsPointOfTheFrame) {
  engine::RoutineHandle h = host->startRoutine(everyFrame(3));
  EXPECT_EQ(g_steps, (Strings{"tick@0"}));
  EXPECT_TRUE(h.running());
  host->startRoutine(endOfFrame());
  step(3);
  EXPECT_EQ(g_steps, (Strings{"tick@0", "before@0", "tick@1", "eof@1", "tick@2", "eof@2"}));
  EXPECT_FALSE(h.running());
  // The world's count is read one frame later, by which time the ended routines must be gone from
  // it.
  step();
  EXPECT_EQ(engine::World::get().routineCount(), 0u);
}

TEST_F(Routines, AStartInsideAnUpdateRunsItsFirstStepThenWaitsForTheNextFrame) {
  step();
  // The update of frame 2 starts the routine. Its wait must not be satisfied later in that same
  // frame, or tick@2 would appear twice.
  host->onUpdateAction = [](Probe& p) { p.startRoutine(everyFrame(2)); };
  step(2);
  EXPECT_EQ(g_steps, (Strings{"tick@2", "tick@3"}));
}

TEST_F(Routines, ARoutineAwaitingAnotherResumesAfterItEnds) {
  // The child's first step runs inside this call, so both mark frame 0. The child ends in frame 1
  // and the parent resumes in frame 2, one frame after the end it waited for.
  host->startRoutine(parent());
  EXPECT_EQ(g_steps, (Strings{"p1@0", "c1@0"}));
  step(3);
  EXPECT_EQ(g_steps, (Strings{"p1@0", "c1@0", "c2@1", "p2@2"}));
}

TEST_F(Routines, StopAllFromInsideARoutineEndsEveryRoutineOfTheOwner) {
  // Started first, so in frame 1 it stops the ticking routine before that one can mark tick@1.
  host->startRoutine(stopsAll(*host));
  host->startRoutine(everyFrame(10));
  step(3);
  EXPECT_EQ(g_steps, (Strings{"s1@0", "tick@0", "s2@1"}));
  EXPECT_EQ(engine::World::get().routineCount(), 0u);
}

TEST_F(Routines, StoppingOneRoutineLeavesTheOthers) {
  engine::RoutineHandle a = host->startRoutine(everyFrame(10));
  engine::RoutineHandle b = host->startRoutine(waitSeconds(0.05f));
  // No frame has passed yet, so the only mark of this routine is the one made inside startRoutine.
  host->stopRoutine(a);
  EXPECT_FALSE(a.running());
  EXPECT_TRUE(b.running());
  step(5);
  EXPECT_EQ(g_steps, (Strings{"tick@0", "begin@0", "end@3"}));
  EXPECT_FALSE(b.running());
}

TEST_F(Routines, UntilWaitsForItsCondition) {
  bool flag = false;
  host->startRoutine(until(flag));
  step(3);
  EXPECT_TRUE(g_steps.empty());
  flag = true;
  step();
  EXPECT_EQ(g_steps, (Strings{"until@4"}));
}

TEST_F(Routines, ScaledWaitsStandStillAtTimeScaleZero) {
  Time::setTimeScale(0.0f);
  host->startRoutine(waitSeconds(0.125f));
  host->invoke("x", 0.125f, [] { mark("invoke"); });
  step(30);
  EXPECT_EQ(g_steps, (Strings{"begin@0"}));
  // Frames 1 to 30 added no game time, so the 0.125 s begin to count with frame 31 and are reached
  // in the eighth frame from there, 38.
  Time::setTimeScale(1.0f);
  step(8);
  EXPECT_EQ(g_steps, (Strings{"begin@0", "end@38", "invoke@38"}));

  // Real-time waits go on at scale zero.
  Time::setTimeScale(0.0f);
  g_steps.clear();
  auto realWait = []() -> Routine {
    co_await engine::WaitForSecondsRealtime{0.25f};
    mark("real");
  };
  host->startRoutine(realWait());
  // The wait began after frame 38 and ends in frame 53: fifteen frames of real time make up 0.25 s
  // while game time stands still.
  step(16);
  EXPECT_EQ(g_steps, (Strings{"real@53"}));
}

// Ends of the owner while a routine waits: the routine never resumes.
struct OwnerCase {
  const char* name;
  void (*act)(Probe& owner);
  // Picks the expectation: true for the disabled component alone, whose routine and delayed call
  // go on. In the other rows nothing may be marked after the act.
  bool keepsRunning;
};
void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.name; }

class RoutineOwner : public Routines, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(RoutineOwner, EndsWithItsOwner) {
  const OwnerCase& c = GetParam();
  Probe& other = SceneObject::create("Other").addComponent<Probe>("other");
  host->startRoutine(everyFrame(100));
  host->invoke("later", 0.5f, [] { mark("invoke"); });
  step();
  // Probe drops its action after one call, so the act runs once and host is not used again after
  // it may have been freed.
  other.onUpdateAction = [&](Probe&) { c.act(*host); };
  // Frames 2 to 41 follow. The act happens in the update of frame 2, before routines resume, so an
  // ended owner leaves not even tick@2. An owner that goes on gives 40 ticks plus the one call due
  // at 0.5 s, 41 marks.
  g_steps.clear();
  step(40);
  if (c.keepsRunning) {
    EXPECT_EQ(g_steps.size(), 41u) << "40 ticks and the delayed call";
  } else {
    // The message is evaluated only on failure, when the list has an element, so front() is valid.
    EXPECT_TRUE(g_steps.empty()) << g_steps.front();
    EXPECT_EQ(engine::World::get().routineCount(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RoutineOwner,
    ::testing::Values(OwnerCase{"ObjectDestroyed", [](Probe& p) { SceneObject::destroy(&p.sceneObject()); }, false},
                      OwnerCase{"ComponentDestroyed", [](Probe& p) { SceneObject::destroy(&p); }, false},
                      OwnerCase{"ObjectDeactivated",
                                [](Probe& p) {
                                  p.sceneObject().setActive(false);
                                  // The delayed call is cancelled by hand: this case covers the
                                  // routine and does not count on deactivation to drop calls.
                                  p.cancelInvoke();
                                },
                                false},
                      OwnerCase{"ComponentDisabled", [](Probe& p) { p.setEnabled(false); }, true}),
    [](const ::testing::TestParamInfo<OwnerCase>& i) { return std::string(i.param.name); });

TEST_F(Routines, DelayedCallsCancelByNameOrAllAndMayScheduleMore) {
  host->invoke("a", 0.1f, [] { mark("a"); });
  host->invoke("b", 0.1f, [] { mark("b"); });
  // An interval of zero means once per frame, not endless repeats within one frame.
  host->invokeRepeating("r", 0.0f, 0.0f, [] { mark("r"); });
  host->cancelInvoke("a");
  EXPECT_FALSE(host->isInvoking("a"));
  EXPECT_TRUE(host->isInvoking());
  step(2);
  EXPECT_EQ(g_steps, (Strings{"r@1", "r@2"}));
  host->cancelInvoke();
  EXPECT_FALSE(host->isInvoking());
  g_steps.clear();
  // The inner call is scheduled with no delay while calls are being run, and still has to wait for
  // the following frame.
  host->invoke("chain", 0.0f, [this] { host->invoke("next", 0.0f, [] { mark("next"); }); mark("chain"); });
  step(2);
  EXPECT_EQ(g_steps, (Strings{"chain@3", "next@4"}));
}

TEST_F(Routines, AnAsyncSceneLoadReportsProgressAndCanBeAwaited) {
  engine::SceneManager::registerScene("Next", [](engine::Scene&) { SceneObject::create("Arrived"); });
  SceneObject& keeper = SceneObject::create("Keeper");
  // Without this the load would destroy the routine's owner together with the old scene, and
  // "loaded" would never be marked.
  engine::SceneManager::keepAcrossLoads(keeper);
  Probe& p = keeper.addComponent<Probe>("keeper");
  auto op = engine::SceneManager::loadSceneAsync("Next");
  ASSERT_NE(op, nullptr);
  std::vector<float> progress;
  // State goes in as parameters, which the coroutine frame keeps; captures would live in the
  // lambda object, which a routine can outlast. The shared pointer is copied, so the operation
  // stays alive while it is awaited.
  auto waiter = [](std::shared_ptr<engine::AsyncOperation> o, std::vector<float>& seen) -> Routine {
    while (!o->isDone()) {
      seen.push_back(o->progress());
      co_await engine::NextFrame{};
    }
    // The operation is already done here, so this checks that awaiting a finished one still
    // resumes.
    co_await o;
    mark("loaded");
  };
  p.startRoutine(waiter(op, progress));
  step(8);
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front(), 0.0f);
  for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
  EXPECT_LE(progress.back(), 1.0f);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_NE(SceneObject::find("Arrived"), nullptr);
  ASSERT_EQ(g_steps.size(), 1u);
  // An unknown name gives null and a log line, so callers have to test the result before using it.
  EXPECT_EQ(engine::SceneManager::loadSceneAsync("Nowhere"), nullptr);
  EXPECT_TRUE(log.contains("\"Nowhere\" is not registered"));
}

}  // namespace
