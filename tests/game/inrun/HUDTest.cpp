/*
 * Runs the HUD inside the headless gameplay scene and checks what it shows after game events,
 * direct calls and button presses. Most tests call startRun first, set state through PlayerData,
 * AllMissionData or the cruiser, and then read the HUD's own elements. Timed behaviour is checked
 * by letting game time pass with runFor or step and sampling just before and just after a change
 * is due. Those waits add up within a test, so altering one shifts every later check in it.
 */
#include <stdexcept>

#include "game/content/KrellanCruiser.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/PlayerData.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIProgressBar.h"
#include "tests/game/inrun/InRunFixture.h"

namespace {

using game::GameEventManager;
using game::PlayerData;
using MenuState = game::MainMenuEventManager::MenuState;

class HUDTest : public rrtest::InRunTest {};

TEST_F(HUDTest, TokensAndScoreFollowTheHitsAndTheCrownPopsOnceTheBestScoreIsPassed) {
  PlayerData::HighestAllTimeScore(3);
  startRun();
  game::HUDGUIManager& h = hud();
  ASSERT_NE(h.m_tokenText, nullptr);
  EXPECT_EQ(gui().m_currentMenuState, MenuState::Game_HUD);
  EXPECT_TRUE(shown(h.m_scoreFrame) && shown(h.m_tokenIcon) && shown(h.m_pauseButtonTexture));
  EXPECT_FALSE(shown(h.m_highScoreCrown)) << "0 is below the best score of 3";
  // The multiplier is read from the game, so the expectations hold for whatever value it has. The
  // crown needs a score strictly above the best: with a multiplier of 1 the three tokens give 3,
  // which only equals it, while 2 gives 6 and shows the crown.
  const int m = game::AllMissionData::TotalScoreMultiplier();
  for (int i = 0; i < 3; ++i) GameEventManager::TriggerTokenHit(1);
  EXPECT_EQ(text(h.m_tokenText), "3");
  EXPECT_EQ(text(h.m_scoreText), PlayerData::FormatN0(3 * m));
  EXPECT_EQ(shown(h.m_highScoreCrown), 3 * m > 3);
  GameEventManager::TriggerScoreUpdate(1000);
  EXPECT_EQ(text(h.m_scoreText), PlayerData::FormatN0(1003 * m)) << "grouped digits";
  EXPECT_TRUE(shown(h.m_highScoreCrown));
  EXPECT_EQ(text(h.m_multiplierLabel), "x" + std::to_string(m));
}

TEST_F(HUDTest, NotificationsQueueAndEachStaysThreeSeconds) {
  startRun();
  game::HUDGUIManager& h = hud();
  h.ShowNotification("500m");
  h.ShowNotification("1000m");
  h.ShowNotification("1500m");
  EXPECT_EQ(text(h.m_notificationText), "500m");
  EXPECT_EQ(h.m_queuedNotifications.size(), 2u);
  // The samples fall at 2.9, 3.1, 6.1 and 9.2 s, on either side of the changes due at 3, 6 and 9
  // s.
  runFor(2.9);
  EXPECT_EQ(text(h.m_notificationText), "500m");
  runFor(0.2);
  EXPECT_EQ(text(h.m_notificationText), "1000m");
  runFor(3.0);
  EXPECT_EQ(text(h.m_notificationText), "1500m");
  runFor(3.1);
  EXPECT_FALSE(shown(h.m_notificationText));

  // Hidden while shown: the pending retraction dies with it, the next text gets its full time.
  h.ShowNotification("first");
  h.ShowNotification("queued");
  runFor(1.0);
  h.HideAll();
  // "first" would have retracted at 3.0 s, which is 2.0 s into "next". The check at 2.8 s
  // therefore fails if that retraction survives HideAll. The queue does survive, and "next" goes
  // ahead of "queued".
  h.ShowNotification("next");
  runFor(2.8);
  EXPECT_EQ(text(h.m_notificationText), "next");
  runFor(0.4);
  EXPECT_EQ(text(h.m_notificationText), "queued");
}

TEST_F(HUDTest, ALowEndDeviceNeitherShowsNorQueuesNotifications) {
  startRun();
  gm().m_IsLowEndDevice = true;
  hud().ShowNotification("500m");
  EXPECT_FALSE(shown(hud().m_notificationText));
  EXPECT_TRUE(hud().m_queuedNotifications.empty());
}

TEST_F(HUDTest, TheMultiplierLabelMovesLeftFromTen) {
  startRun();
  game::HUDGUIManager& h = hud();
  struct Case {
    int levels;
    float fromLeft;
  };
  // Three missions make a level, so the cases complete 0, 24 and 27 missions. The offset is a
  // fraction of the score frame's width.
  for (const Case c : {Case{0, 0.08f}, Case{8, 0.08f}, Case{9, 0.05f}}) {
    game::AllMissionData::DebugSetMissionsComplete(3 * c.levels);
    // Clears the calculated mark so that the total is worked out again from the new mission count.
    game::AllMissionData::TotalScoreMultiplierIsCalculated(false);
    h.RefreshScoreMultiplier();
    const int m = game::AllMissionData::TotalScoreMultiplier();
    EXPECT_EQ(text(h.m_multiplierLabel), "x" + std::to_string(m));
    const float x = h.m_multiplierLabel->position().x - h.m_scoreFrame->position().x;
    EXPECT_NEAR(x, c.fromLeft * h.m_scoreFrame->width(), 1.0f) << m;
  }
}

TEST_F(HUDTest, TheJumpStartOfferFlashesThenStandsAndEndsAfterSevenSecondsOfPlay) {
  PlayerData::JumpStarts(2);
  PlayerData::ShouldNotShowTutorial(true);
  startRun();
  game::HUDGUIManager& h = hud();
  EXPECT_FALSE(shown(h.m_jumpStartButton));
  runFor(3.05);
  ASSERT_TRUE(shown(h.m_jumpStartButton));
  runFor(0.25);
  EXPECT_NEAR(h.m_jumpStartButton->color().a, 16.0f / 255.0f, 0.01f) << "the first update dims it";
  runFor(0.25);
  EXPECT_NEAR(h.m_jumpStartButton->color().a, 1.0f, 0.01f);
  runFor(2.0);
  EXPECT_NEAR(h.m_jumpStartButton->color().a, 1.0f, 0.01f) << "steady after two seconds";
  // The pause outlasts the rest of the offer, so a timer that kept running would end it here.
  // Unpaused play adds up to 5.55 s before the pause and 10.35 s at the end, past the 3 s delay
  // plus 7 s of offer.
  GameEventManager::TriggerGamePause();
  runFor(10.0);
  EXPECT_TRUE(h.IsInJumpStartState()) << "the offer does not run down while paused";
  GameEventManager::TriggerGameUnPause();
  runFor(4.8);
  EXPECT_FALSE(h.IsInJumpStartState());
  EXPECT_FALSE(shown(h.m_jumpStartButton));
}

TEST_F(HUDTest, AJumpStartTapSpendsOneAndAGameOverWithdrawsAPendingOffer) {
  PlayerData::JumpStarts(2);
  PlayerData::ShouldNotShowTutorial(true);
  startRun();
  runFor(3.1);
  press(hud().m_jumpStartButton);
  EXPECT_EQ(PlayerData::JumpStarts(), 1);
  EXPECT_FALSE(hud().IsInJumpStartState());

  // One jump start is still left, so an offer would be due at 3 s. The game over comes at 1 s and
  // the check at 4 s.
  startRun();
  runFor(1.0);
  GameEventManager::TriggerGameOver();
  runFor(3.0);
  EXPECT_FALSE(shown(hud().m_jumpStartButton)) << "no offer over the continue screen";
}

TEST_F(HUDTest, ThePauseButtonPausesTheRunAndOpensThePauseScreen) {
  startRun();
  press(hud().m_pauseButton);
  EXPECT_EQ(gui().m_currentMenuState, MenuState::Pause_Menu);
  EXPECT_TRUE(game::GameManager::IsGamePaused());
  EXPECT_TRUE(log.contains("UI PAUSED!"));
  EXPECT_FALSE(shown(hud().m_scoreText));
}

TEST_F(HUDTest, TheWeaponIconNamesTheCounterWeaponAndLocksOneNotOwned) {
  startRun();
  GameEventManager::TriggerBossStart(game::MiniGameManager::BossType::KrellanCruiser);
  game::KrellanCruiser& cruiser = *game::KrellanCruiser::The();
  ASSERT_TRUE(cruiser.IsActive());
  game::HUDGUIManager& h = hud();
  using W = game::KrellanCruiser::WeaponType;
  struct Case {
    W attack;
    game::UISprite* icon;
    // A pointer, so the flag is read when the case is checked.
    bool* owned;
  };
  PlayerData::m_hasFireWeapon = true;
  for (const Case c : {Case{W::Fire, h.m_waterWeaponIcon, &PlayerData::m_hasWaterWeapon},
                       Case{W::Ice, h.m_fireWeaponIcon, &PlayerData::m_hasFireWeapon},
                       Case{W::Water, h.m_electricWeaponIcon, &PlayerData::m_hasElectricWeapon}}) {
    // Hiding first keeps the previous case's icon from lingering into this one.
    h.HideWeaponHUD();
    cruiser.m_WeaponChosen = c.attack;
    h.ShowWeaponHUD();
    ASSERT_TRUE(shown(c.icon)) << static_cast<int>(c.attack);
    EXPECT_NEAR(c.icon->color().a, *c.owned ? 1.0f : 1.0f / 3.0f, 0.01f);
    EXPECT_EQ(shown(h.m_lockIcon), !*c.owned);
  }
  h.HideWeaponHUD();
  // This attack has no counter weapon to name, so all four icons stay hidden.
  cruiser.m_WeaponChosen = W::Pin;
  h.ShowWeaponHUD();
  for (auto* icon : {h.m_fireWeaponIcon, h.m_waterWeaponIcon, h.m_electricWeaponIcon, h.m_pinWeaponIcon})
    EXPECT_FALSE(shown(icon));
  EXPECT_THROW(h.ShowBossHUD(static_cast<game::MiniGameManager::BossType>(7)), std::invalid_argument);
}

TEST_F(HUDTest, TheBossMeterGrowsFromItsValueAndASecondAttackDoesNotDoubleThePace) {
  startRun();
  game::HUDGUIManager& h = hud();
  h.ShowBossGUI();
  EXPECT_FALSE(shown(h.m_bossHealthFrame)) << "no fight yet";
  GameEventManager::TriggerBossStart(game::MiniGameManager::BossType::KrellanCruiser);
  GameEventManager::TriggerBossFireAttackType();
  EXPECT_TRUE(shown(h.m_bossHealthFrame) && shown(h.m_bossHealthFaceVosk));
  // The second attack arrives while the meter is already growing. Ten steps must add 0.10; growth
  // at twice the pace would reach 0.20, far outside the tolerance.
  GameEventManager::TriggerBossIceAttackType();
  step(10);
  EXPECT_NEAR(h.m_bossHealthBar->value(), 0.10f, 0.015f);
  // Health arrives in percent and the bar holds a fraction, so 50 becomes 0.5. Growth then carries
  // on from there to 0.6 rather than from the old value.
  GameEventManager::TriggerBossHealthUpdate(game::MiniGameManager::BossType::KrellanCruiser, 50.0f);
  EXPECT_FLOAT_EQ(h.m_bossHealthBar->value(), 0.5f);
  step(10);
  EXPECT_NEAR(h.m_bossHealthBar->value(), 0.6f, 0.015f);
  GameEventManager::TriggerBossEnd(game::MiniGameManager::BossType::KrellanCruiser);
  EXPECT_FALSE(shown(h.m_bossHealthFrame));
}

}  // namespace
