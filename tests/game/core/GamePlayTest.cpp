/*
 * Starts runs from the main menu, from the end-of-run menu and by calling GamePlay directly, then
 * checks the gameplay state, the runner's tube flags and the order of the raised events. SetUp
 * loads the gameplay scene before each test, and the log watches GameIntro and GameStart from then
 * on. The tests advance time with step and runFor, so an expectation placed right after a trigger
 * checks what happened inside that call.
 */
#include <gtest/gtest.h>

#include "game/core/MainMenuEventManager.h"
#include "game/run/Runner.h"
#include "game/run/ZorvinCamera.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/screens/run/HUDGUIManager.h"
#include "game/screens/run/TolliverTalkingHandler.h"
#include "tests/game/core/FlowFixture.h"

namespace {

using game::GameEventManager;
using game::GamePlay;
using game::Runner;
using State = game::GameManager::GameplayState;

class GamePlayTest : public rrtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    loadGameplay();
    // Watching begins after the scene has loaded, so the log holds what the test itself causes.
    events.watch(GameEventManager::GameIntro);
    events.watch(GameEventManager::GameStart);
  }
  void TearDown() override {
    events.clear();
    FlowTest::TearDown();
  }
  Runner& runner() { return *Runner::The(); }
  rrtest::EventLog events;
};

TEST_F(GamePlayTest, APlayFromTheMainMenuRunsTheTubeIntroAndCutsItAtTwelveSeconds) {
  // The commander's tube-intro tip would end the intro when it ends; without him only the
  // time limit does.
  game::MainMenuEventManager::StartTolliverTalking.unsubscribe(game::TolliverTalkingHandler::The(),
                                                               &game::TolliverTalkingHandler::HandleStartTolliverTalking);
  game::MainMenuEventManager::TriggerFinishedCapsuleEndAnims();
  EXPECT_FALSE(GamePlay::ms_ShouldSkipTubeIntro);
  EXPECT_EQ(state(), State::GamePlay_Intro);
  EXPECT_TRUE(runner().m_IsTubeIntroStarted);
  step(2);
  EXPECT_TRUE(runner().m_IsInTubeIntroState) << "in the tube from the runner's second frame";
  // Both sides of the limit are probed: 11.9 seconds leaves the intro running, and 0.2 more brings
  // it to 12.1, past twelve.
  runFor(11.9);
  EXPECT_EQ(state(), State::GamePlay_Intro);
  EXPECT_FALSE(GamePlay::m_introDone);
  runFor(0.2);
  EXPECT_TRUE(GamePlay::m_introDone);
  // Asked to end, the tube plays out its loops and lets the runner out first.
  for (int i = 0; i < 240 && state() == State::GamePlay_Intro; ++i) step();
  // The loop above stops after 240 frames at the latest, so a tube that never lets the runner out
  // fails here instead of hanging the test.
  EXPECT_EQ(state(), State::GamePlay_Action);
  EXPECT_EQ(events.names(), (std::vector<std::string>{"GameIntro", "GameStart"}));
}

TEST_F(GamePlayTest, AnIntroThatEndsByItselfStartsTheRunOnTheNextFrame) {
  GamePlay::GamePlayStart();
  runFor(3.0);
  // The two flags are set by hand to stand for a tube that has finished. At 3 seconds the
  // twelve-second limit is still far off, which is why m_introDone must stay false below.
  runner().m_IsInTubeIntroState = false;
  runner().m_IsTubeIntroFinished = true;
  step();
  EXPECT_EQ(state(), State::GamePlay_Action);
  EXPECT_FALSE(GamePlay::m_introDone) << "the runner was not asked to end it";
  // Another second of frames shows that GameStart is raised once and not again on each frame in
  // the action state.
  runFor(1.0);
  EXPECT_EQ(events.count("GameStart"), 1u);
}

TEST_F(GamePlayTest, APlayFromTheEndOfRunMenuSkipsTheIntroWithinTheOneCall) {
  // The menu state held when the trigger fires decides whether the intro is skipped, so it has to
  // be set first.
  game::GlobalGUIManager::The()->m_currentMenuState = game::MainMenuEventManager::MenuState::InGame_Score_Menu;
  game::MainMenuEventManager::TriggerFinishedCapsuleEndAnims();
  EXPECT_TRUE(GamePlay::ms_ShouldSkipTubeIntro);
  EXPECT_EQ(events.names(), (std::vector<std::string>{"GameIntro", "GameStart"}));
  EXPECT_EQ(state(), State::GamePlay_Action);
  EXPECT_FALSE(runner().m_IsInTubeIntroState);
  EXPECT_FALSE(game::ZorvinCamera::The()->m_IsInIntro);
  EXPECT_EQ(game::GlobalGUIManager::The()->m_currentMenuState, game::MainMenuEventManager::MenuState::Game_HUD);
}

TEST_F(GamePlayTest, TheIntroTimeLimitCountsWhileTheGameIsPaused) {
  GamePlay::GamePlayStart();
  step(2);  // the runner is in its tube
  GameEventManager::TriggerGamePause();
  runFor(12.1);
  EXPECT_TRUE(GamePlay::m_introDone);
}

TEST_F(GamePlayTest, ACommanderTalkThatEndsEndsTheTubeIntro) {
  using TS = game::TolliverTalkingHandler::TolliverTalkingState;
  GamePlay::GamePlayStart();
  // The end of some other talk must leave the intro running; the GamePlay_TubeIntro talk further
  // down is the one that ends it.
  game::MainMenuEventManager::TriggerStopTolliverTalking(TS::GreatJob);
  step();
  EXPECT_EQ(state(), State::GamePlay_Intro);
  game::MainMenuEventManager::TriggerStopTolliverTalking(TS::GamePlay_TubeIntro);
  for (int i = 0; i < 240 && state() == State::GamePlay_Intro; ++i) step();
  EXPECT_EQ(state(), State::GamePlay_Action);
  EXPECT_FALSE(GamePlay::m_introDone) << "ended without the time limit";
}

TEST_F(GamePlayTest, TheRunStartCopesWithoutRunnerCameraOrGuiRoot) {
  for (const char* name : {"Runner", "ZorvinCamera", "GlobalGUIManager"})
    engine::SceneObject::destroy(engine::SceneObject::find(name));
  // One frame passes so that the destroyed objects are gone before either way of starting a run is
  // tried.
  step();
  GamePlay::GamePlayStartNoTubeIntro();
  EXPECT_EQ(state(), State::GamePlay_Action);
  GamePlay::GamePlayStart();
  runFor(0.5);
  EXPECT_EQ(state(), State::GamePlay_Intro);
}

}  // namespace
