/*
 * Plays the tube intro from its start to the beginning of the run and checks how it loops, when a
 * request to end takes effect, and what a time limit, a pause or a forced stop does to it. play()
 * builds track, runner and camera and starts the intro; the tests then steer it through the runner
 * and read its flags. The event timeline shows whether the intro ended once, or without its end
 * event.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/GamePlay.h"
#include "game/run/TubeIntro.h"
#include "tests/game/rides/RideFixture.h"

namespace {

using rrtest::RideTimeline;
using GE = game::GameEventManager;
using State = game::GameManager::GameplayState;
using Strings = std::vector<std::string>;

// The intro with the character's body, so that the runner's own tube clips time it.
class TubeTimeline : public RideTimeline {
 protected:
  void SetUp() override {
    RideTimeline::SetUp();
    useGameResources();
    // GamePlay needs an object in the world to be stepped with the frames; the tests read its time
    // limit through m_introDone.
    engine::SceneObject::create("GamePlay").addComponent<game::GamePlay>();
  }
  // Does by hand what startRun() does for the other rides, since the runner is built with a body
  // here. Recording begins after the runner exists and before the intro starts, so the intro's
  // events are caught from the first one.
  void play() {
    kit = game::TrackKit::Build(rrtest::Table("Roof", rrtest::FlatPiece("Roof", "\"Roof\"")), "fixture.json");
    ASSERT_TRUE(kit.errors.empty());
    auto& o = engine::SceneObject::create("PlatformManager");
    pm = &o.addComponent<game::PlatformManager>();
    pm->m_PlatformCount = kit.platformCount;
    pm->m_RecycleOffset = kit.recycleOffset;
    pm->m_FallbackStartPlatform = kit.normalStart;
    runner = &game::RunnerSetup::BuildRunner(true);
    camera = &game::RunnerSetup::BuildCamera(*runner);
    tick();
    pm->LoadPlatformPrefabs();
    watchRideEvents();
    game::GamePlay::GamePlayStart();
  }
  bool inIntro() const { return state() == State::GamePlay_Intro; }
};

TEST_P(TubeTimeline, TheIntroLoopsTheTubeUntilAskedThenLetsTheRunnerOutAndTheRunStarts) {
  play();
  EXPECT_TRUE(runner->m_tube->activeSelf());
  EXPECT_TRUE(runner->IsTubeIntroStartedState());
  tick();
  EXPECT_FALSE(runner->IsInTubeIntroState()) << "the intro state begins on the loop's second frame";
  tick();
  EXPECT_TRUE(runner->IsInTubeIntroState());
  EXPECT_FALSE(runner->IsTubeIntroStartedState());
  EXPECT_EQ(runner->introCamPos(), runner->m_tube->transform().find(game::TubeIntro::kCameraPoint))
      << "the camera follows the tube's camera point";

  // The tube alternates its two loops while nobody asks it to end.
  int flips = 0;
  bool a = runner->m_IsLoopingTubeLoopA;
  // A loop of 1.4 s or less changes over at least three times in 4.2 s.
  for (int i = 0; i < static_cast<int>(4.2 / dt); ++i) {
    tick();
    if (runner->m_IsLoopingTubeLoopA != a) {
      a = !a;
      ++flips;
    }
  }
  EXPECT_GE(flips, 3);
  // The request must fall into loop A. Made during loop B, it could end sooner, and the wait of
  // more than 1 s checked below would not be certain.
  ASSERT_TRUE(until([&] { return runner->m_IsLoopingTubeLoopA; }, 2.0));
  // The commander's talk ends while loop A plays: the end waits for the following loop B.
  const double asked = engine::Time::time();
  runner->StopTubeIntro();
  tick();
  // One frame later the request is still just queued; it takes effect at the end of a loop B.
  EXPECT_FALSE(runner->m_IsInTubeIntroEndState);
  ASSERT_TRUE(until([&] { return runner->m_IsInTubeIntroEndState; }, 3.0));
  EXPECT_FALSE(runner->m_IsLoopingTubeLoopA);
  EXPECT_GT(engine::Time::time() - asked, 1.0) << "loop A and then loop B played out first";
  runner->StopTubeIntro();
  EXPECT_FALSE(runner->m_ShouldQueueEnd) << "a request during the end is ignored";
  ASSERT_TRUE(until([&] { return !inIntro(); }, 2.0));
  EXPECT_TRUE(runner->IsTubeIntroFinshed());
  EXPECT_FALSE(runner->m_tube->activeSelf());
  EXPECT_FALSE(game::GamePlay::m_introDone) << "the time limit was not needed";
  // The extra second gives a second end or start event time to appear, which the exact list would
  // then reject.
  seconds(1.0);
  EXPECT_EQ(only({"GameIntroEnd", "GameStart"}), (Strings{"GameIntroEndEvents", "GameStart"}));
}

TEST_P(TubeTimeline, AnIntroNobodyEndsIsCutAtTwelveSecondsAndEndsOnce) {
  play();
  // m_introDone is raised by the time limit, not by the tube. It asks for the end in the same way
  // as a request, so the intro state outlasts it by the remaining loops.
  ASSERT_TRUE(until([&] { return game::GamePlay::m_introDone; }, 12.5));
  EXPECT_GE(engine::Time::time(), 12.0);
  EXPECT_TRUE(inIntro()) << "asked to end, the tube still plays out its loops";
  ASSERT_TRUE(until([&] { return !inIntro(); }, 4.0));
  seconds(1.0);
  EXPECT_EQ(only({"GameIntroEnd", "GameStart"}), (Strings{"GameIntroEndEvents", "GameStart"}));
}

TEST_P(TubeTimeline, TheIntroStandsStillWhileTheGameIsPaused) {
  play();
  seconds(1.0);
  game::GameManager::m_isPaused = true;
  const bool a = runner->m_IsLoopingTubeLoopA;
  // Requested during the pause and not repeated afterwards, so the request has to survive it. With
  // 1 s played before and at most 5 s after, the 12 s limit cannot be what ends the intro.
  runner->StopTubeIntro();
  seconds(5.0);
  EXPECT_EQ(runner->m_IsLoopingTubeLoopA, a);
  EXPECT_FALSE(runner->m_IsInTubeIntroEndState);
  game::GameManager::m_isPaused = false;
  ASSERT_TRUE(until([&] { return !inIntro(); }, 5.0));
}

TEST_P(TubeTimeline, ARunWithoutTheIntroStopsTheTubeWithoutTheEndEvent) {
  play();
  seconds(0.5);
  // Leaves the intro state at once, without playing out the loops. The tube stays visible until
  // GameStart, and GameIntroEndEvents must stay out of the timeline even a second later.
  runner->ForceStopTubeIntro();
  EXPECT_FALSE(runner->IsInTubeIntroState());
  EXPECT_TRUE(runner->m_tube->activeSelf()) << "hidden by the game start";
  GE::TriggerGameStart();
  EXPECT_FALSE(runner->m_tube->activeSelf());
  seconds(1.0);
  EXPECT_EQ(only({"GameIntroEnd"}), Strings{});
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, TubeTimeline, ::testing::Values(1.0 / 60.0, 1.0 / 30.0),
                         [](const ::testing::TestParamInfo<double>& i) { return i.param < 0.02 ? "At60" : "At30"; });

}  // namespace
