/*
 * Runs the game manager inside the real gameplay scene and follows it through launch, run, pause,
 * game over, continue and restart. The tests raise game events or suspend the application, let
 * simulated time pass, and read the manager's state, the player's counters and the events raised
 * in return. Most begin with startRun(), which brings the flow to the action state. Many checks
 * sit just before and just after a time limit, so the length of each runFor() matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/CacheManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/StopWatch.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/screens/run/ContinueScreenGUIManager.h"
#include "game/screens/run/HUDGUIManager.h"
#include "tests/game/core/FlowFixture.h"

namespace {

using game::GameEventManager;
using game::GameManager;
using game::PlayerData;
using State = GameManager::GameplayState;

// The gameplay scene is loaded before the events are watched, and the log holds only the four
// watched here. Counting another event needs its own watch() line, or its count stays 0.
class GameManagerTest : public rrtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    loadGameplay();
    events.watch(GameEventManager::InvincibilityCooldown);
    events.watch(GameEventManager::InvincibilityOff);
    events.watch(GameEventManager::ScoreMultiplierOff);
    events.watch(GameEventManager::GamePause);
  }
  void TearDown() override {
    events.clear();
    FlowTest::TearDown();
  }
  // Goes to the action state without the intro and drops the events raised on the way, so counts
  // begin at zero. A failed ASSERT ends only this helper, and the calling test runs on.
  void startRun() {
    game::GamePlay::GamePlayStartNoTubeIntro();
    ASSERT_EQ(state(), State::GamePlay_Action);
    events.reset();
  }
  rrtest::EventLog events;
};

TEST_F(GameManagerTest, TheGameplaySceneHoldsTheFlowObjectsInCreationOrder) {
  std::vector<std::string> names;
  for (engine::Scene* s : {engine::SceneManager::persistentScene(), engine::SceneManager::activeScene()})
    for (size_t i = 0; i < s->rootCount(); ++i) names.push_back(s->root(i)->name());
  const std::vector<std::string> flow{"GameManager", "TimerManager", "CacheManager", "AssetGPULoader", "GamePlay"};
  size_t at = 0;
  // Steps through the expected names only when the next one turns up, so other objects may stand
  // between them. All five are matched only if they come in this order, persistent objects first.
  for (const auto& n : names)
    if (at < flow.size() && n == flow[at]) ++at;
  EXPECT_EQ(at, flow.size()) << ::testing::PrintToString(names);
  EXPECT_EQ(engine::SceneObject::find("GameManager")->scene(), engine::SceneManager::persistentScene())
      << "kept across scene loads";
  EXPECT_EQ(game::CacheManager::The()->FreeCountOf("SFX"), static_cast<size_t>(game::GameScenes::kSfxChannels));
  EXPECT_EQ(game::CacheManager::The()->FreeCountOf("MusicSource"), 1u);
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
}

TEST_F(GameManagerTest, FirstLaunchGrantsStartingCurrencyAndSecondDoesNot) {
  EXPECT_EQ(PlayerData::AllTimeAppLaunches(), 1);
  EXPECT_EQ(PlayerData::playerTokens(), PlayerData::StartingTokens);
  EXPECT_EQ(state(), State::Loading_GameStart);

  // 40 differs from the starting amount, so a second grant at the next launch would show.
  PlayerData::playerTokens(40);
  PlayerData::SavePersistentData();
  events.clear();
  tearDownWorld();
  relaunchStore();
  // Clears the class-wide player data as a new process would, so that the 40 read below has to
  // come from the store.
  rrtest::resetFlowStatics();
  loadGameplay();
  EXPECT_EQ(PlayerData::AllTimeAppLaunches(), 2);
  EXPECT_EQ(PlayerData::playerTokens(), 40);
}

// A kill right after the start loses neither the launch count nor the first-launch grant.
TEST_F(GameManagerTest, TheLaunchCountIsStoredAtStart) {
  ASSERT_EQ(PlayerData::AllTimeAppLaunches(), 1);
  engine::PreferenceStore::reset();  // killed: nothing pending reaches the file
  // Opens the store again from what is on disk, so the values found now must have been written
  // during the start itself.
  engine::PreferenceStore::open(storeDir());
  EXPECT_EQ(PlayerData::AllTimeAppLaunches(), 1);
  EXPECT_EQ(engine::PreferenceStore::getInt("PlayerTokens"), PlayerData::StartingTokens);
}

TEST_F(GameManagerTest, RunStartResetsTheRunCountersAndPowerUps) {
  // These leftovers of an earlier run are set before the start, so that each zero or false below
  // is the work of the start.
  PlayerData::RoundTokens(5);
  PlayerData::RoundContinues(3);
  gm().m_isInvincibilityOn = true;
  gm().m_isScoreMultiplierOn = true;
  startRun();
  EXPECT_EQ(PlayerData::RoundTokens(), 0);
  EXPECT_EQ(PlayerData::RoundContinues(), 0);
  // The cost of a continue is the base cost but never less than one.
  EXPECT_EQ(PlayerData::ContinueCost(), std::max(1, PlayerData::m_baseContinueCost));
  EXPECT_FALSE(gm().m_isInvincibilityOn);
  EXPECT_FALSE(gm().IsScoreMultiplierOn());
  EXPECT_FALSE(GameManager::m_isPaused);
  EXPECT_FALSE(gm().m_InGameStopWatch->IsPaused());
}

TEST_F(GameManagerTest, TokensAndFedorasAreCreditedToRunPlayerAndAllTime) {
  startRun();
  GameEventManager::TriggerTokenHit(2);
  GameEventManager::TriggerTokenHit(1);
  GameEventManager::TriggerFedoraHit(1);
  EXPECT_EQ(PlayerData::RoundTokens(), 3);
  // The first launch has already granted the starting tokens, so the player's total is that amount
  // plus 2 + 1, while the run and all-time counters hold just the 3.
  EXPECT_EQ(PlayerData::playerTokens(), PlayerData::StartingTokens + 3);
  EXPECT_EQ(PlayerData::AllTimeTokens(), 3);
  EXPECT_EQ(PlayerData::RoundFedoras(), 1);
  EXPECT_EQ(PlayerData::playerFedoras(), 1);
  EXPECT_EQ(PlayerData::AllTimeFedoras(), 1);
  // The GUI root passes each hit on to the display, which awards it as score as well.
  EXPECT_EQ(PlayerData::RoundScore(), 3);
}

TEST_F(GameManagerTest, GameOverShowsTheContinueScreenOnceAndContinueGivesATemporaryInvincibility) {
  startRun();
  runFor(1.0);
  GameEventManager::TriggerGameOver();
  EXPECT_EQ(state(), State::GameOver_ContinueMenu);
  EXPECT_TRUE(game::ContinueScreenGUIManager::The().IsShown());
  EXPECT_EQ(game::GlobalGUIManager::The()->m_currentMenuState, game::MainMenuEventManager::MenuState::Game_ContinueScreen);
  const float stopped = gm().m_InGameStopWatch->RetrieveTimeElapsed();
  EXPECT_TRUE(gm().m_InGameStopWatch->IsPaused());

  // Had the second game over been handled, the last state would now be the continue menu and no
  // longer the action state.
  GameEventManager::TriggerGameOver();  // ignored while the continue screen is up
  EXPECT_EQ(GameManager::m_lastGameplayState, State::GamePlay_Action);

  GameEventManager::TriggerGameContinue();
  EXPECT_EQ(state(), State::GamePlay_Action);
  EXPECT_FALSE(game::ContinueScreenGUIManager::The().IsShown());
  EXPECT_TRUE(gm().m_isInvincibilityOn);
  EXPECT_TRUE(gm().m_tempContinueInvincibility);
  EXPECT_EQ(PlayerData::RoundPowerups(), 0) << "a continue is not a power-up";
  // The stopwatch goes on from where the game over stopped it, so a continue does not restart the
  // run's time.
  EXPECT_FLOAT_EQ(gm().m_InGameStopWatch->RetrieveTimeElapsed(), stopped);
  events.reset();

  // The temporary invincibility lasts 4 seconds and warns when 2 are left. 1.9 seconds is just
  // before the warning and 2.1 just after it, and 2.1 + 1.95 = 4.05 is just past the end.
  runFor(1.9);
  EXPECT_EQ(events.count("InvincibilityCooldown"), 0u);
  runFor(0.2);
  EXPECT_EQ(events.count("InvincibilityCooldown"), 1u);
  runFor(1.95);
  EXPECT_EQ(events.count("InvincibilityOff"), 1u);
  EXPECT_FALSE(gm().m_isInvincibilityOn);
  EXPECT_FALSE(gm().m_tempContinueInvincibility);
}

TEST_F(GameManagerTest, InvincibilityOfTwoSecondsOrLessWarnsOnItsFirstFrame) {
  startRun();
  // The warning comes with two seconds left. Here that is the whole duration, so there is no
  // earlier frame in which it is not yet due.
  PlayerData::m_invulnerabilityUpgradeTime = 2.0f;
  GameEventManager::TriggerInvincibility();
  EXPECT_EQ(PlayerData::RoundPowerups(), 1);
  EXPECT_EQ(PlayerData::RoundInvincibility(), 1);
  step();
  EXPECT_EQ(events.count("InvincibilityCooldown"), 1u);
}

TEST_F(GameManagerTest, ScoreMultiplierPickupInTheLastTwoSecondsRaisesTheWarningAgain) {
  startRun();
  PlayerData::m_invulnerabilityUpgradeTime = 5.0f;
  GameEventManager::TriggerInvincibility();
  // Of the 5 seconds, 1.9 are left, so the first warning has been raised. The multiplier picked up
  // now makes the manager raise it once more in the next frame.
  runFor(3.1);
  EXPECT_EQ(events.count("InvincibilityCooldown"), 1u);
  GameEventManager::TriggerScoreMultiplier();
  step();
  EXPECT_EQ(events.count("InvincibilityCooldown"), 2u);
  EXPECT_EQ(PlayerData::RoundScoreMultipliers(), 1);
  EXPECT_EQ(PlayerData::RoundPowerups(), 2);
}

TEST_F(GameManagerTest, SecondScoreMultiplierRestartsItsTime) {
  startRun();
  PlayerData::m_scoreMultUpgradeTime = 4.0f;
  GameEventManager::TriggerScoreMultiplier();
  runFor(3.0);
  GameEventManager::TriggerScoreMultiplier();
  // Six seconds after the first pickup but only three after the second, so the multiplier is on
  // only if its time was restarted. Another 1.1 brings it to 4.1, past the 4 seconds, and the
  // restart itself raised no Off event.
  runFor(3.0);
  EXPECT_TRUE(gm().IsScoreMultiplierOn());
  runFor(1.1);
  EXPECT_FALSE(gm().IsScoreMultiplierOn());
  EXPECT_EQ(events.count("ScoreMultiplierOff"), 1u);
}

TEST_F(GameManagerTest, InvincibilityPickupDuringATemporaryOneRestartsItUncounted) {
  startRun();
  // Set far above the 4 seconds of a temporary invincibility, to tell which length the pickup
  // uses.
  PlayerData::m_invulnerabilityUpgradeTime = 10.0f;
  GameEventManager::TriggerTempInvincibilityOn();
  runFor(3.0);
  GameEventManager::TriggerInvincibility();
  EXPECT_EQ(PlayerData::RoundPowerups(), 0);
  // 3.9 seconds after the pickup it is still on, though 6.9 have passed since the first start. It
  // ends by 4.1, so the pickup restarted the temporary time and did not switch to the 10 seconds.
  runFor(3.9);
  EXPECT_TRUE(gm().m_isInvincibilityOn);
  runFor(0.2);
  EXPECT_FALSE(gm().m_isInvincibilityOn);
}

TEST_F(GameManagerTest, PauseFreezesPowerUpTimesAndTheRunStopwatch) {
  startRun();
  PlayerData::m_scoreMultUpgradeTime = 4.0f;
  GameEventManager::TriggerScoreMultiplier();
  runFor(1.0);
  const float watch = gm().m_InGameStopWatch->RetrieveTimeElapsed();
  GameEventManager::TriggerGamePause();
  EXPECT_TRUE(GameManager::IsGamePaused());
  // Ten seconds would end the 4-second multiplier twice over. The elapsed time must stay at 1.0,
  // and the state stays in action because the pause is a flag of its own.
  runFor(10.0);
  EXPECT_EQ(state(), State::GamePlay_Action);
  EXPECT_TRUE(gm().IsScoreMultiplierOn());
  EXPECT_NEAR(gm().m_currentScoreMultiplierTime, 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(gm().m_InGameStopWatch->RetrieveTimeElapsed(), watch);
  GameEventManager::TriggerGameUnPause();
  // 1.0 before the pause and 3.1 after it make 4.1, just past the 4 seconds.
  runFor(3.1);
  EXPECT_FALSE(gm().IsScoreMultiplierOn());
  EXPECT_GT(gm().m_InGameStopWatch->RetrieveTimeElapsed(), watch + 3.0f);
}

TEST_F(GameManagerTest, SystemSuspendDuringActionOpensThePauseMenu) {
  startRun();
  engine::Application::setPaused(true);
  EXPECT_EQ(events.count("GamePause"), 1u);
  EXPECT_TRUE(GameManager::IsGamePaused());
  EXPECT_EQ(game::GlobalGUIManager::The()->m_currentMenuState, game::MainMenuEventManager::MenuState::Pause_Menu);
  engine::Application::setPaused(false);
  EXPECT_TRUE(GameManager::IsGamePaused()) << "nothing resumes by itself";
}

TEST_F(GameManagerTest, SystemSuspendOnAMenuOrDuringTheIntroDoesNothing) {
  engine::Application::setPaused(true);
  engine::Application::setPaused(false);
  // Unlike startRun(), this goes through the intro, the second state in which a suspend must not
  // open the pause menu. The one count below covers both suspends.
  game::GamePlay::GamePlayStart();
  ASSERT_EQ(state(), State::GamePlay_Intro);
  engine::Application::setPaused(true);
  EXPECT_EQ(events.count("GamePause"), 0u);
  EXPECT_FALSE(GameManager::IsGamePaused());
}

TEST_F(GameManagerTest, RestartMenuEndsTheRunAndClearsRunningPowerUps) {
  startRun();
  GameEventManager::TriggerScoreMultiplier();
  GameEventManager::TriggerInvincibility();
  GameEventManager::TriggerGameOver();
  GameEventManager::TriggerGameRestartMenu();
  EXPECT_EQ(state(), State::GameRestart_Menu);
  EXPECT_TRUE(game::PippetLulo::ms_ShouldCutOffPippet);
  EXPECT_TRUE(gm().m_InGameStopWatch->IsPaused());
  // The game over only stops the watch, since a continue may follow. The restart menu also sets it
  // back to zero.
  EXPECT_FLOAT_EQ(gm().m_InGameStopWatch->RetrieveTimeElapsed(), 0.0f);
  EXPECT_FALSE(gm().IsScoreMultiplierOn());
  EXPECT_FALSE(gm().m_isInvincibilityOn);
  EXPECT_EQ(events.count("ScoreMultiplierOff"), 1u);
  EXPECT_EQ(events.count("InvincibilityOff"), 2u) << "the runner ends it at the game over, the manager at the menu";
}

TEST_F(GameManagerTest, ADuplicateManagerStaysInert) {
  engine::SceneObject::create("GameManager").addComponent<GameManager>();
  EXPECT_TRUE(log.contains("GameManger is already set and is trying to set again"));
  // A second manager that listened too would make this 3 and would credit every token twice.
  EXPECT_EQ(GameEventManager::TokenHit.listenerCount(), 2u) << "the manager and the GUI root only";
  // Gives the duplicate a frame and then a whole run start, so the token check shows that it stays
  // passive beyond its creation.
  step();
  startRun();
  GameEventManager::TriggerTokenHit(1);
  EXPECT_EQ(PlayerData::RoundTokens(), 1);
}

TEST_F(GameManagerTest, JumpStartOfferFollowsOwnedJumpStartsAndTheRunClock) {
  PlayerData::m_ShouldNotShowTutorial = true;  // the run tutorial offers it whatever the clock
  startRun();
  EXPECT_FALSE(gm().CanUseCopterBoostJumpStart());
  PlayerData::m_jumpStarts = 1;
  EXPECT_TRUE(gm().CanUseCopterBoostJumpStart());
  // The same jump start is still owned, so it is the run's time, now past 7 seconds, that ends the
  // offer.
  runFor(7.1);
  EXPECT_FALSE(gm().CanUseCopterBoostJumpStart());
}

}  // namespace
