// A whole run through the gameplay scene as the game assembles it, with the game's own
// sounds: play, tube intro, action, pick-ups, power-ups, pauses, game over, continue, the
// end of the run and a second run from the end-of-run menu.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "game/core/GameEventManager.h"
#include "game/core/MainMenuEventManager.h"
#include "game/core/SoundHandler.h"
#include "game/core/StopWatch.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/screens/run/ContinueScreenGUIManager.h"
#include "game/screens/run/HUDGUIManager.h"
#include "tests/game/core/FlowFixture.h"

namespace {

using game::AudioClipFiles;
using game::GameEventManager;
using game::MainMenuEventManager;
using game::PlayerData;
using MenuState = MainMenuEventManager::MenuState;
using State = game::GameManager::GameplayState;

class RunFlow : public rrtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    useGameResources();
    loadGameplay();
    for (auto* e : {&GameEventManager::GameIntro, &GameEventManager::GameStart, &GameEventManager::GameOver,
                    &GameEventManager::GameContinue, &GameEventManager::GameRestartMenu,
                    &GameEventManager::InvincibilityCooldown, &GameEventManager::InvincibilityOff,
                    &GameEventManager::ScoreMultiplierOff, &GameEventManager::GamePause})
      events.watch(*e);
  }
  void TearDown() override {
    events.clear();
    FlowTest::TearDown();
  }
  game::GlobalGUIManager& gui() { return *game::GlobalGUIManager::The(); }
  bool loopPlaying(const std::string& name) {
    for (auto* o : gm().m_SoundLoopChannels)
      if (o->name() == name) return true;
    return false;
  }
  rrtest::EventLog events;
};

TEST_F(RunFlow, AWholeRunFromThePlayButtonToTheEndOfRunMenuAndBack) {
  ASSERT_EQ(state(), State::Loading_GameStart);
  EXPECT_FALSE(log.contains("was not found"));

  // Play from the main menu: the tube intro, held music and the tube loop.
  MainMenuEventManager::TriggerFinishedCapsuleEndAnims();
  EXPECT_EQ(state(), State::GamePlay_Intro);
  ASSERT_NE(gm().g_MusicSource, nullptr);
  EXPECT_TRUE(gm().g_MusicSource->Source()->isPaused());
  EXPECT_TRUE(loopPlaying("06_Tube_zorvin_tubeswoosh_01"));
  // The end of the commander's tube-intro tip, or the intro's time limit, lets the runner out.
  for (int i = 0; i < 60 * 13 && state() == State::GamePlay_Intro; ++i) step();
  EXPECT_EQ(state(), State::GamePlay_Action);
  EXPECT_FALSE(loopPlaying("06_Tube_zorvin_tubeswoosh_01"));
  EXPECT_TRUE(gm().g_MusicSource->Source()->isPlaying());
  EXPECT_FALSE(log.contains("was not found")) << log.dump();

  // Pick-ups: each token asks for its sound by path and is credited.
  for (int i = 0; i < 5; ++i) {
    EXPECT_GT(gm().PlayClip(AudioClipFiles::ROOFTOPFOLDER + AudioClipFiles::COINCOLLECT2), 0.0f);
    GameEventManager::TriggerTokenHit(1);
  }
  GameEventManager::TriggerFedoraHit(1);
  EXPECT_EQ(PlayerData::RoundTokens(), 5);
  EXPECT_EQ(PlayerData::playerFedoras(), 1);
  EXPECT_EQ(PlayerData::RoundScore(), 5) << "the display awards each token as score";

  // Power-ups with their timing.
  GameEventManager::TriggerScoreMultiplier();
  runFor(PlayerData::m_scoreMultUpgradeTime + 0.1);
  EXPECT_EQ(events.count("ScoreMultiplierOff"), 2u) << "one at the run start, one at the end of the multiplier";
  GameEventManager::TriggerInvincibility();
  runFor(PlayerData::m_invulnerabilityUpgradeTime - 1.9);
  EXPECT_EQ(events.count("InvincibilityCooldown"), 1u);
  runFor(2.0);
  EXPECT_FALSE(gm().m_isInvincibilityOn);

  // The pause button, then the system suspending the game during action.
  const float clock = gm().m_InGameStopWatch->RetrieveTimeElapsed();
  MainMenuEventManager::TriggerGoToNextMenu(MenuState::Pause_Menu);
  GameEventManager::TriggerGamePause();
  runFor(3.0);
  EXPECT_FLOAT_EQ(gm().m_InGameStopWatch->RetrieveTimeElapsed(), clock);
  MainMenuEventManager::TriggerGoToNextMenu(MenuState::Game_HUD);
  GameEventManager::TriggerGameUnPause();
  engine::Application::setPaused(true);
  EXPECT_EQ(gui().m_currentMenuState, MenuState::Pause_Menu);
  EXPECT_TRUE(game::GameManager::IsGamePaused());
  engine::Application::setPaused(false);
  MainMenuEventManager::TriggerGoToNextMenu(MenuState::Game_HUD);
  GameEventManager::TriggerGameUnPause();
  step();
  EXPECT_GT(gm().m_InGameStopWatch->RetrieveTimeElapsed(), clock);

  // Game over, a paid continue with its temporary invincibility.
  GameEventManager::TriggerGameOver();
  EXPECT_EQ(state(), State::GameOver_ContinueMenu);
  EXPECT_EQ(gui().m_currentMenuState, MenuState::Game_ContinueScreen);
  MainMenuEventManager::TriggerGoToNextMenu(MenuState::Game_ContinueGame);
  EXPECT_EQ(state(), State::GamePlay_Action);
  EXPECT_EQ(gui().m_currentMenuState, MenuState::Game_HUD);
  EXPECT_TRUE(gm().m_tempContinueInvincibility);
  runFor(4.1);
  EXPECT_FALSE(gm().m_isInvincibilityOn);

  // Game over again; the countdown runs out and the run ends.
  GameEventManager::TriggerGameOver();
  runFor(game::ContinueScreenGUIManager::CountdownSeconds + 0.1);
  EXPECT_TRUE(log.contains("TriggerGameRestartMenu"));
  EXPECT_EQ(state(), State::GameRestart_Menu);
  EXPECT_EQ(gui().m_currentMenuState, MenuState::InGame_Missions_Menu);
  EXPECT_EQ(gm().g_CurrentMusicTrack, AudioClipFiles::MENUTHEME);
  EXPECT_EQ(events.count("GameRestartMenu"), 1u);

  // Play again from the end-of-run menu: no tube intro this time.
  events.reset();
  MainMenuEventManager::TriggerFinishedCapsuleEndAnims();
  // The manager's intro listener raises its power-up resets, which run to completion before
  // the later GameIntro listeners (this recorder among them) are called.
  EXPECT_EQ(events.names(), (std::vector<std::string>{"ScoreMultiplierOff", "InvincibilityOff", "GameIntro", "GameStart"}));
  EXPECT_EQ(state(), State::GamePlay_Action);
  EXPECT_EQ(PlayerData::RoundTokens(), 0);
  EXPECT_EQ(PlayerData::playerTokens(), PlayerData::StartingTokens + 5);
  EXPECT_FALSE(log.contains("was not found")) << log.dump();
}

TEST_F(RunFlow, TheProfileKeepsWhatTheRunCreditedAcrossALaunch) {
  game::GamePlay::GamePlayStartNoTubeIntro();
  GameEventManager::TriggerTokenHit(2);
  GameEventManager::TriggerFedoraHit(1);
  GameEventManager::TriggerGameOver();  // saves the profile
  events.clear();
  tearDownWorld();
  relaunchStore();
  rrtest::resetFlowStatics();
  useGameResources();
  loadGameplay();
  EXPECT_EQ(PlayerData::AllTimeAppLaunches(), 2);
  EXPECT_EQ(PlayerData::playerTokens(), PlayerData::StartingTokens + 2);
  EXPECT_EQ(PlayerData::playerFedoras(), 1);
}

}  // namespace
