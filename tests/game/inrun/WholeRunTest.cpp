// A whole run's screens, from Play to the end-of-run menu and home, through the real input
// path where the screens have a control, with the run itself (distance, pick-ups, deaths)
// and the not-yet-built front-end controls raised through the hubs.
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/Mission.h"
#include "game/progression/PlayerData.h"
#include "game/screens/run/ContinueScreenGUIManager.h"
#include "game/screens/run/TutorialGUIManager.h"
#include "game/ui/UIHelper.h"
#include "tests/game/inrun/InRunFixture.h"
#include "tests/support/ElementProbe.h"

namespace {

using game::GameEventManager;
using game::MainMenuEventManager;
using game::PlayerData;
using rrtest::ElementProbe;
using MenuState = MainMenuEventManager::MenuState;
using State = game::GameManager::GameplayState;

class WholeRunTest : public rrtest::InRunTest {
 protected:
  void SetUp() override {
    InRunTest::SetUp();
    for (auto* e : {&GameEventManager::GameIntro, &GameEventManager::GameStart, &GameEventManager::GameOver,
                    &GameEventManager::GameContinue, &GameEventManager::GamePause, &GameEventManager::GameUnPause,
                    &GameEventManager::GameRestartMenu})
      events.watch(*e);
  }
  void TearDown() override {
    events.clear();
    InRunTest::TearDown();
  }
  // The runner's part while it is not built: it covers `metersPerSecond` each frame's worth.
  void run(double seconds, double metersPerSecond) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      meters_ += metersPerSecond / 60.0;
      PlayerData::RoundMeters(static_cast<int>(meters_ + 0.5));
      step();
    }
  }
  // Runs frames until `done` holds; false when `seconds` pass first.
  template <class Done>
  bool until(Done done, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      if (done()) return true;
      step();
    }
    return done();
  }
  static std::string shownText(const std::string& name) {
    ElementProbe p;
    return p.visible(name) ? p.text(name) : std::string("<hidden>");
  }
  rrtest::EventLog events;
  double meters_ = 0;
};

TEST_F(WholeRunTest, FromPlayToTheEndOfRunMenuAndHome) {
  rrtest::ScriptedTaps taps([this] { step(); });
  PlayerData::playerFedoras(3);
  const int fedoras = PlayerData::playerFedoras();
  ASSERT_EQ(gui().m_currentMenuState, MenuState::Main_Menu_Character_Select);
  game::Mission* tokensMission = game::AllMissionData::GetMissionForLevel(0, 1);
  ASSERT_NE(tokensMission, nullptr);
  ASSERT_FALSE(tokensMission->Completed());

  // Play from the main menu: the tube intro with the commander's tip (the runner shows it).
  MainMenuEventManager::TriggerFinishedCapsuleEndAnims();
  gui().ShowHUDOnGameIntro();
  EXPECT_EQ(state(), State::GamePlay_Intro);
  EXPECT_TRUE(ElementProbe().visible("TolliverGUIManager.m_tvMonitor"));
  ASSERT_TRUE(until([this] { return state() == State::GamePlay_Action; }, 30.0)) << "the tip's end ends the intro";
  EXPECT_FALSE(ElementProbe().visible("TolliverGUIManager.m_tvMonitor"));
  gui().ShowHUDonGameStart();  // the runner's game start

  // The HUD follows the counters.
  {
    ElementProbe p;
    EXPECT_TRUE(p.visible("HUDGUIManager.m_pauseButtonTexture"));
    EXPECT_EQ(p.text("HUDGUIManager.m_tokenText"), "0");
    EXPECT_EQ(p.text("HUDGUIManager.m_scoreText"), "0");
  }
  const int m = game::AllMissionData::TotalScoreMultiplier();
  for (int i = 0; i < 25; ++i) {
    GameEventManager::TriggerTokenHit(1);
    step();
  }
  EXPECT_EQ(shownText("HUDGUIManager.m_tokenText"), "25");
  EXPECT_EQ(shownText("HUDGUIManager.m_scoreText"), PlayerData::FormatN0(25 * m));
  EXPECT_TRUE(tokensMission->Completed()) << "more than 24 tokens";
  const std::string missionBanner =
      game::LocalTextManager::GetUIText("_MISSION_COMPLETE_") + "\n" + tokensMission->m_desc;
  EXPECT_EQ(ElementProbe().text("HUDGUIManager.m_notificationText"), missionBanner);
  run(0.5, 0.0);
  EXPECT_EQ(shownText("HUDGUIManager.m_notificationText"), missionBanner) << "slid in from the top";
  run(2.6, 0.0);
  EXPECT_EQ(shownText("HUDGUIManager.m_notificationText"), "<hidden>");

  // At 1000 m the distance mission completes and its banner shows; the 1000 m banner, raised a
  // frame later, follows it when it has slid out.
  game::Mission* metersMission = game::AllMissionData::GetMissionForLevel(0, 0);
  while (PlayerData::RoundMeters() < 1000) {
    EXPECT_EQ(ElementProbe().text("HUDGUIManager.m_notificationText"), missionBanner) << PlayerData::RoundMeters();
    run(1.0 / 60.0, 150.0);
  }
  EXPECT_TRUE(metersMission->Completed());
  EXPECT_EQ(ElementProbe().text("HUDGUIManager.m_notificationText"),
            game::LocalTextManager::GetUIText("_MISSION_COMPLETE_") + "\n" + metersMission->m_desc);
  run(2.9, 150.0);
  EXPECT_NE(ElementProbe().text("HUDGUIManager.m_notificationText"), "1000m");
  run(0.6, 150.0);
  EXPECT_EQ(shownText("HUDGUIManager.m_notificationText"), "1000m");
  run(3.1, 150.0);

  // The tutorial's swipe prompt waits for its swipe.
  game::TutorialGUIManager& tutorial = game::TutorialGUIManager::The();
  tutorial.ShowSwipeAnim(0, game::TutorialGUIManager::TutorialSwipeDirection::LEFT, true);
  run(5.0, 0.0);
  EXPECT_TRUE(ElementProbe().visible("TutorialGUIManager.m_handTouch")) << "still waiting after five seconds";
  EXPECT_EQ(shownText("TutorialGUIManager.m_instructionText"),
            game::UIHelper::LineBreakString(game::LocalTextManager::GetUIText("_SWIPE_LEFT_"), 25));
  taps.drag({400, 480}, {-200, 0}, 3);
  tutorial.CancelAnimSwipe();  // the runner, on the swipe
  run(1.3, 0.0);
  EXPECT_FALSE(ElementProbe().visible("TutorialGUIManager.m_handTouch"));

  // Pause, the store and back, and resume.
  ASSERT_TRUE(taps.tap("HUDGUIManager.m_pauseButton")) << taps.error();
  EXPECT_EQ(gui().m_currentMenuState, MenuState::Pause_Menu);
  EXPECT_TRUE(ElementProbe().visible("PauseGUIManager.m_pauseTitle"));
  MainMenuEventManager::TriggerGoToNextMenu(MenuState::Store_Menu_Upgrades);  // the bar's Shop button
  EXPECT_FALSE(ElementProbe().visible("PauseGUIManager.m_pauseTitle"));
  MainMenuEventManager::TriggerGoToPreviousMenu();  // the store's back button
  EXPECT_EQ(gui().m_currentMenuState, MenuState::Pause_Menu);
  EXPECT_TRUE(ElementProbe().visible("PauseGUIManager.m_homeButton"));
  MainMenuEventManager::TriggerGoToNextMenu(MenuState::Game_HUD);  // the bar's Play button
  GameEventManager::TriggerGameUnPause();
  EXPECT_FALSE(game::GameManager::IsGamePaused());
  EXPECT_TRUE(ElementProbe().visible("HUDGUIManager.m_scoreText"));

  // Two deaths with paid continues: one fedora, then two.
  for (const auto& [price, left] : {std::pair{"x1", fedoras - 1}, std::pair{"x2", fedoras - 3}}) {
    GameEventManager::TriggerGameOver();
    step();
    EXPECT_EQ(shownText("ContinueScreenGUIManager.m_continueCostText"), price);
    ASSERT_TRUE(taps.tap("ContinueScreenGUIManager.m_popUpWindow")) << taps.error();
    EXPECT_EQ(PlayerData::playerFedoras(), left);
    EXPECT_EQ(gui().m_currentMenuState, MenuState::Game_HUD);
    run(4.2, 150.0);
  }

  // The last death: the countdown runs out and the end-of-run menu follows.
  GameEventManager::TriggerGameOver();
  step();
  EXPECT_EQ(shownText("ContinueScreenGUIManager.m_continueCostText"), "x4");
  run(5.2, 0.0);
  EXPECT_EQ(state(), State::GameRestart_Menu);
  EXPECT_EQ(gui().m_currentMenuState, MenuState::InGame_Missions_Menu);
  {
    ElementProbe p;
    EXPECT_TRUE(p.visible("MissionsGUIManager.m_missionsFrame"));
    EXPECT_TRUE(p.visible("TolliverGUIManager.m_tolliverButton"));
    EXPECT_TRUE(p.visible("MissionsGUIManager.m_missionElements[1].m_doneCheckMark")) << ElementProbe::dump();
  }
  // The completed missions are handed in one by one, then the scores slide in and count up.
  ASSERT_TRUE(until([this] { return gui().m_currentMenuState == MenuState::InGame_Score_Menu; }, 20.0));
  {
    ElementProbe p;
    EXPECT_EQ(p.text("InGameMenuGUIManager.m_finalScore"), PlayerData::FormatN0(PlayerData::GetTotalRoundScore()));
    EXPECT_EQ(p.text("InGameMenuGUIManager.m_tokenScore"), "25");
    EXPECT_TRUE(p.visible("HighScoreGUIManager.m_highScoreElements[0].m_score"));
    EXPECT_FALSE(p.visible("HighScoreGUIManager.m_highScoreElements[1].m_score"));
    EXPECT_EQ(p.text("InGameMenuGUIManager.m_totalMeters"),
              PlayerData::FormatN0(PlayerData::RoundMeters()) + game::LocalTextManager::GetUIText("_METERS_"));
  }

  // Home: the main menu.
  MainMenuEventManager::TriggerGoToNextMenu(MenuState::Main_Menu_Character_Select);  // the home button
  EXPECT_EQ(gui().m_currentMenuState, MenuState::Main_Menu_Character_Select);
  EXPECT_TRUE(ElementProbe().visibleNames("HUDGUIManager").empty());
  EXPECT_TRUE(ElementProbe().visibleNames("InGameMenuGUIManager").empty());
  EXPECT_EQ(events.names(), (std::vector<std::string>{"GameIntro", "GameStart", "GamePause", "GameUnPause", "GameOver",
                                                      "GameContinue", "GameOver", "GameContinue", "GameOver",
                                                      "GameRestartMenu", "GameRestartMenu"}));
  EXPECT_EQ(PlayerData::RoundContinues(), 2);
}

}  // namespace
