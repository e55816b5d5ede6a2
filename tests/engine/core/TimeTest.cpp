/*
 * Checks how the length of a frame becomes game time, real time and fixed steps, then covers an
 * async load held before activation and nested log captures. The length given to step is real
 * time; the longest-frame limit and the time scale turn it into game time, which the fixed steps
 * follow. Clock and world are global state.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/WorldTest.h"

namespace {
using engine::Time;

class Clock : public rrtest::WorldTest {};

// Fixed steps of 0.02 s catch up with game time, a step at a time.
TEST_F(Clock, FixedStepsPerFrameAtTwoRates) {
  // One second holds 50 steps of 0.02 s at either rate; two frames of 0.05 s make 0.1 s, which is
  // 5 steps.
  struct Case {
    double dt;
    int frames;
    int expectedSteps;
  } cases[] = {{1.0 / 60.0, 60, 50}, {1.0 / 30.0, 30, 50}, {0.05, 2, 5}};
  for (const Case& c : cases) {
    // Both resets are needed in each round: one removes the previous probe, the other returns the
    // frame count and fixed time to zero.
    engine::World::reset();
    Time::reset();
    engine::SceneObject::create("P").addComponent<rrtest::Probe>("p");
    rrtest::takeRecord();
    step(c.frames, c.dt);
    auto rec = rrtest::takeRecord();
    EXPECT_EQ(std::count(rec.begin(), rec.end(), "p:fixed"), c.expectedSteps) << c.dt;
    EXPECT_EQ(Time::frameCount(), c.frames);
    EXPECT_NEAR(Time::fixedTime(), c.expectedSteps * 0.02, 1e-6);
  }
}

TEST_F(Clock, ScaleClampAndRealTime) {
  Time::setTimeScale(0.5f);
  step(1, 0.1);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  EXPECT_NEAR(Time::time(), 0.05, 1e-6);
  EXPECT_NEAR(Time::unscaledTime(), 0.1, 1e-6);

  // A suspend of ten seconds counts as one longest frame; real time sees it all.
  Time::setTimeScale(1.0f);
  step(1, 10.0);
  EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
  // Real time is 0.1 + 10 s, while game time gains only the limit of 1/3 s on top of its earlier
  // 0.05 s.
  EXPECT_NEAR(Time::realtimeSinceStartup(), 10.1, 1e-4);
  EXPECT_NEAR(Time::time(), 0.05 + 1.0 / 3.0, 1e-5);

  // A negative scale ends as 0; the two lengths must still read 0.02 and 1/3 s after an unusable
  // value.
  struct Bad {
    void (*set)();
    float (*get)();
    float expected;
  } bad[] = {
      {[] { Time::setTimeScale(-2.0f); }, &Time::timeScale, 0.0f},
      {[] { Time::setFixedDeltaTime(0.0f); }, &Time::fixedDeltaTime, 0.02f},
      {[] { Time::setMaximumDeltaTime(-1.0f); }, &Time::maximumDeltaTime, 1.0f / 3.0f},
  };
  for (const Bad& b : bad) {
    b.set();
    EXPECT_FLOAT_EQ(b.get(), b.expected);
  }
  step(1, -1.0);  // a clock that went backwards counts as no time
  EXPECT_EQ(Time::deltaTime(), 0.0f);
}

TEST_F(Clock, AnAsyncLoadWaitsAtNinetyPercentUntilAllowedToActivate) {
  engine::SceneManager::registerScene("Next", [](engine::Scene&) { engine::SceneObject::create("There"); });
  auto op = engine::SceneManager::loadSceneAsync("Next");
  op->allowSceneActivation = false;
  // Twenty frames let the load reach its holding point; the function that fills the scene has not
  // run by then.
  step(20);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(engine::SceneObject::find("There"), nullptr);
  op->allowSceneActivation = true;
  step();
  EXPECT_TRUE(op->isDone());
  EXPECT_NE(engine::SceneObject::find("There"), nullptr);
  EXPECT_EQ(engine::SceneManager::activeScene()->name(), "Next");
}

TEST(LogCapture, CapturesNestAndCountByLevelAndText) {
  engine::Log::setEcho(false);
  engine::LogCapture outer;
  engine::Log::info("the clip Audio/x was not found in the Resource folder");
  {
    // Lines logged in this block reach both captures: inner holds 2, and outer ends with 1 + 2 + 1
    // = 4.
    engine::LogCapture inner;
    engine::Log::warning("inner line");
    engine::Log::error("inner error");
    EXPECT_EQ(inner.entries().size(), 2u);
    EXPECT_EQ(inner.count(engine::LogLevel::Error), 1u);
  }
  engine::Log::info("after");
  EXPECT_EQ(outer.entries().size(), 4u);
  EXPECT_TRUE(outer.contains("was not found in the Resource folder"));
  EXPECT_EQ(outer.count("inner"), 2u);
  EXPECT_EQ(outer.dump(), "the clip Audio/x was not found in the Resource folder\nwarning: inner line\n"
                          "error: inner error\nafter\n");
  // The echo setting is global, so it is switched back on for later tests.
  engine::Log::setEcho(true);
}

}  // namespace
