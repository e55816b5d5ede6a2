/*
 * Checks the timers, stop watches, timed rotations and delayed callbacks by stepping frames of
 * known length. The manager is a scene component that advances the timers and watches it spawned,
 * so they move with frames and stand still while the game is paused. Callbacks run as routines on
 * the same component and end with it or when they are stopped.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/core/TimedCallback.h"
#include "game/core/TimedRotation.h"
#include "game/core/TimerManager.h"
#include "tests/game/core/FlowFixture.h"

namespace {

using game::GameManager;
using game::StopWatch;
using game::Timer;
using game::TimerManager;

class TimerTest : public rrtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    manager = &engine::SceneObject::create("TimerManager").addComponent<TimerManager>();
  }
  TimerManager* manager = nullptr;
};

TEST_F(TimerTest, ATimerFinishesOnTheFirstUpdatePastItsDurationAndThenStands) {
  auto t = manager->SpawnTimer();
  EXPECT_FALSE(t->IsFinished()) << "duration 0 is not finished before an update";
  step();
  EXPECT_TRUE(t->IsFinished());

  t->Start(0.1f);
  // Six frames only reach the duration; a timer finishes when it is past it, which takes the
  // seventh.
  step(6, 1.0 / 60.0);  // 0.1 s: not past it yet
  EXPECT_FALSE(t->IsFinished());
  step();
  EXPECT_TRUE(t->IsFinished());
  const float stood = t->RetrieveTimeElapsed();
  step(10);
  EXPECT_FLOAT_EQ(t->RetrieveTimeElapsed(), stood);
  // The finishing update went beyond 0.1 s, yet the remaining time is 0 and not negative.
  EXPECT_FLOAT_EQ(t->RetrieveTimeRemaining(), 0.0f);
}

TEST_F(TimerTest, StopWatchesKeepTheirOwnPause) {
  auto sw = manager->SpawnStopWatch();
  step(10);
  EXPECT_FLOAT_EQ(sw->RetrieveTimeElapsed(), 0.0f) << "made paused";
  sw->Start();
  runFor(1.0);
  EXPECT_NEAR(sw->RetrieveTimeElapsed(), 1.0f, 1e-4f);
  sw->Pause();
  // Reset clears the time and leaves the pause as it was, while Stop further down does both.
  sw->Reset();
  EXPECT_TRUE(sw->IsPaused());
  EXPECT_FLOAT_EQ(sw->RetrieveTimeElapsed(), 0.0f);
  sw->Unpause();
  // Gives Stop a time other than 0 to clear; otherwise the last check would pass without it.
  sw->SetTimerValue(5.0f);
  sw->Stop();
  EXPECT_TRUE(sw->IsPaused());
  EXPECT_FLOAT_EQ(sw->RetrieveTimeElapsed(), 0.0f);
}

TEST_F(TimerTest, NothingAdvancesWhileTheGameIsPaused) {
  std::vector<std::shared_ptr<Timer>> timers;
  std::vector<std::shared_ptr<StopWatch>> watches;
  // Several of each kind show that the pause reaches the whole list and not just its first entry.
  for (int i = 0; i < 3; ++i) {
    timers.push_back(manager->SpawnTimer());
    timers.back()->Start(10.0f);
    watches.push_back(manager->SpawnStopWatch());
    watches.back()->Start();
  }
  step(5);
  GameManager::m_isPaused = true;
  const float t0 = timers[0]->RetrieveTimeElapsed();
  runFor(2.0);
  for (auto& t : timers) EXPECT_FLOAT_EQ(t->RetrieveTimeElapsed(), t0);
  // The watches were started in the same frame as the timers, so they share the same elapsed time.
  for (auto& w : watches) EXPECT_FLOAT_EQ(w->RetrieveTimeElapsed(), t0);
  // The flag is static and outlasts the objects here, so it must be put back before time can move
  // again.
  GameManager::m_isPaused = false;
  step();
  EXPECT_GT(timers[2]->RetrieveTimeElapsed(), t0);
}

TEST_F(TimerTest, HandedBackTimersStopAndHeldOnesOutliveTheManager) {
  auto kept = manager->SpawnTimer();
  kept->Start(5.0f);
  auto other = manager->SpawnTimer();
  other->Start(5.0f);
  manager->UnspawnTimer(other);
  manager->UnspawnTimer(other);  // not there any more: nothing happens
  step(3);
  // It was handed back before any frame ran, so its elapsed time stays 0 although it had been
  // started.
  EXPECT_FLOAT_EQ(other->RetrieveTimeElapsed(), 0.0f);
  EXPECT_GT(kept->RetrieveTimeElapsed(), 0.0f);
  engine::SceneObject::destroy(&manager->sceneObject());
  step(3);
  EXPECT_TRUE(manager->The() == nullptr);
  // The shared pointer keeps the timer alive without its manager, and Start alone sets the
  // remaining time, with no update needed.
  kept->Start(1.0f);  // still a valid object
  EXPECT_FLOAT_EQ(kept->RetrieveTimeRemaining(), 1.0f);
}

TEST_F(TimerTest, TimedRotationTurnsOnGameTimeAndAZeroDurationIsDone) {
  const auto from = engine::Quaternion::identity();
  const auto to = engine::Quaternion::euler(0, 90, 0);
  game::TimedRotation r;
  engine::Quaternion q;
  // Starts as true so that the first check proves NextRotation writes false.
  bool finished = true;
  r.Start(from, to, 1.0f);
  runFor(0.5);
  // No call was made during the half second, so the angle comes from the elapsed game time: 0.5 of
  // 90 degrees is 45.
  r.NextRotation(q, finished);
  EXPECT_FALSE(finished);
  EXPECT_NEAR(q.eulerAngles().y, 45.0f, 1.0f);
  // 2.5 s in all is far past the 1 s duration, and the result must stop at the target.
  runFor(2.0);
  r.NextRotation(q, finished);
  EXPECT_TRUE(finished);
  EXPECT_NEAR(engine::Quaternion::angle(q, to), 0.0f, 1e-2f);

  r.Start(from, to, 0.0f);
  // No time has passed and the duration is 0, so a plain ratio would be 0 / 0. The target must
  // come back at once, free of NaN.
  r.NextRotation(q, finished);
  EXPECT_TRUE(finished);
  EXPECT_FALSE(std::isnan(q.w));
  EXPECT_EQ(q, to);
}

TEST_F(TimerTest, TimedCallbacksCallOnceAfterTheirTimeAndDieWithTheirOwner) {
  int plain = 0;
  bool flag = false;
  manager->startRoutine(game::TimedCallback::SetCallBackTime(0.5f, [&] { ++plain; }));
  // This form hands the last argument to the callback when the time is up.
  manager->startRoutine(game::TimedCallback::SetCallBackTime(0.5f, [&](bool v) { flag = v; }, true));
  runFor(0.4);
  EXPECT_EQ(plain, 0);
  runFor(0.2);
  EXPECT_EQ(plain, 1);
  EXPECT_TRUE(flag);
  manager->startRoutine(game::TimedCallback::SetCallBackTime(0.5f, [&] { ++plain; }));
  // Stopping the routines drops the waiting call, so the count stays 1 long after its 0.5 s.
  manager->stopAllRoutines();
  runFor(1.0);
  EXPECT_EQ(plain, 1);
}

}  // namespace
