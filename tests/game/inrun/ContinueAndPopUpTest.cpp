/*
 * Covers the two dialogs that can interrupt a run: the continue screen after a death, with its
 * price and countdown, and the general pop-up with its callbacks. The continue tests start a run,
 * end it through the game over event and then either pay, wait or tap beside the window, checking
 * both the gameplay state and the menu state. The two dialogs meet when the player cannot pay: the
 * pop-up covers the continue screen and hands back to it when cancelled. Pop-up buttons appear
 * only after a fade, so time has to be run before they are pressed.
 */
#include <any>

#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/progression/Mission.h"
#include "game/progression/PlayerData.h"
#include "game/screens/run/ContinueScreenGUIManager.h"
#include "game/screens/run/PopUpGUIManager.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIProgressBar.h"
#include "tests/game/inrun/InRunFixture.h"

namespace {

using game::ContinueScreenGUIManager;
using game::GameEventManager;
using game::PlayerData;
using game::PopUpGUIManager;
using MenuState = game::MainMenuEventManager::MenuState;
using State = game::GameManager::GameplayState;

class ContinueTest : public rrtest::InRunTest {
 protected:
  static ContinueScreenGUIManager& screen() { return ContinueScreenGUIManager::The(); }
  // Raises the game over event and steps a frame, so the continue screen is up when the caller
  // looks at it.
  void die() {
    GameEventManager::TriggerGameOver();
    step();
  }
};

TEST_F(ContinueTest, EachContinueOfARunCostsTwiceThePreviousAndANewRunStartsAgain) {
  // Seven is exactly 1 + 2 + 4, so the balance goes from 7 to 6, 4 and 0, and the third continue
  // also shows that the last fedora can be spent.
  PlayerData::playerFedoras(7);
  startRun();
  struct Case {
    const char* price;
    int fedorasAfter;
  };
  for (const Case c : {Case{"x1", 6}, Case{"x2", 4}, Case{"x4", 0}}) {
    die();
    EXPECT_EQ(gui().m_currentMenuState, MenuState::Game_ContinueScreen);
    EXPECT_EQ(text(screen().m_continueCostText), c.price);
    press(screen().m_popUpWindow);
    EXPECT_EQ(PlayerData::playerFedoras(), c.fedorasAfter) << c.price;
    EXPECT_EQ(state(), State::GamePlay_Action);
    EXPECT_EQ(gui().m_currentMenuState, MenuState::Game_HUD);
    EXPECT_FALSE(shown(screen().m_popUpWindow));
    runFor(4.2);  // past the continue's invincibility
  }
  EXPECT_EQ(PlayerData::RoundContinues(), 3);
  startRun();
  // No fedoras are left at this point, yet the screen still opens, and its price is back at one.
  die();
  EXPECT_EQ(text(screen().m_continueCostText), "x1");
}

TEST_F(ContinueTest, TheCountdownEndsTheRunBetweenFiveAndFiveAndATenthSeconds) {
  startRun();
  die();
  // Half of the five seconds, so the bar should read about 0.5. The waits below stop at about 4.95
  // and 5.1 s, on either side of the end.
  runFor(2.5);
  EXPECT_NEAR(screen().m_timer->value(), 0.5f, 0.03f);
  runFor(2.45);
  EXPECT_EQ(state(), State::GameOver_ContinueMenu);
  runFor(0.15);
  EXPECT_EQ(state(), State::GameRestart_Menu);
  EXPECT_EQ(gui().m_currentMenuState, MenuState::InGame_Missions_Menu);
  EXPECT_EQ(log.count("TriggerGameRestartMenu"), 1u);
}

TEST_F(ContinueTest, TapsBesideTheWindowTakeASecondEachAndFiveEndTheRun) {
  startRun();
  die();
  const engine::Vector2 beside{100.0f, static_cast<float>(game::UIScreen::height()) - 100.0f};
  pressAt(beside);
  // One tap takes one of the five seconds and leaves 0.8. The small term allows for three frames
  // of countdown: 3/60 s out of 5 s is 0.01.
  EXPECT_NEAR(screen().m_timer->value(), 0.8f - 3.0f / 60.0f / 5.0f, 0.03f) << "one tap takes a fifth";
  for (int i = 0; i < 4; ++i) pressAt(beside);
  EXPECT_EQ(state(), State::GameRestart_Menu);
}

TEST_F(ContinueTest, WithoutEnoughFedorasTheNeedMorePopUpComesThenAFreshCountdown) {
  startRun();
  die();
  // Uses up three of the five seconds first. If the countdown merely resumed after the pop-up, it
  // would end after two more seconds and fail the 4.8 s check below.
  runFor(3.0);
  press(screen().m_popUpWindow);
  PopUpGUIManager& popUp = PopUpGUIManager::The();
  ASSERT_TRUE(popUp.isAPopupActive());
  EXPECT_FALSE(shown(screen().m_popUpWindow));
  runFor(0.7);
  EXPECT_EQ(text(popUp.m_notEnoughTokensTitle), game::LocalTextManager::GetUIText("_NEED_MORE_FEDORAS_"));
  EXPECT_TRUE(shown(popUp.m_CancelButton));
  EXPECT_FALSE(shown(popUp.m_OKButton));
  runFor(10.0);
  EXPECT_EQ(state(), State::GameOver_ContinueMenu) << "no countdown under the pop-up";
  press(popUp.m_CancelButton);
  EXPECT_FALSE(popUp.isAPopupActive());
  EXPECT_TRUE(shown(screen().m_popUpWindow));
  runFor(4.8);
  EXPECT_EQ(state(), State::GameOver_ContinueMenu) << "a full five seconds again";
  runFor(0.4);
  EXPECT_EQ(state(), State::GameRestart_Menu);
}

class PopUpTest : public rrtest::InRunTest {
 protected:
  void TearDown() override {
    // The hook is static and outlives the test, so a replaced answer would leak into later tests
    // unless it is put back here.
    PopUpGUIManager::ms_IsInternetReachable = [] { return true; };
    InRunTest::TearDown();
  }
  static PopUpGUIManager& popUp() { return PopUpGUIManager::The(); }
};

TEST_F(PopUpTest, TheSkipPriceShrinksWithItsLength) {
  game::Mission mission("m");
  struct Case {
    int cost;
    const char* shown;
    float factor;
  };
  // The scale goes down with the number of digits: three digits keep 0.45, four give about 0.414,
  // five 0.378 and six about 0.347.
  for (const Case c : {Case{999, "999", 0.45f}, Case{2000, "2,000", 0.45f * 0.92f}, Case{20000, "20,000", 0.45f * 0.84f},
                       Case{150000, "150,000", 0.45f * 0.77f}}) {
    mission.m_skipTokenCost = c.cost;
    popUp().ShowBuyMissionPopUp(&mission, {}, {});
    EXPECT_EQ(text(popUp().m_DefaultCostText), c.shown);
    EXPECT_NEAR(popUp().m_DefaultCostText->textScale(), popUp().TextScale(c.factor), 1e-4f) << c.cost;
    EXPECT_FALSE(shown(popUp().m_OKButton)) << "the buttons wait for the fades";
    runFor(0.55);
    EXPECT_TRUE(shown(popUp().m_OKButton) && shown(popUp().m_CancelButton));
    // Closes the dialog so that the next price starts from a fresh one, with its buttons hidden
    // again.
    popUp().HideAll();
  }
}

TEST_F(PopUpTest, TheButtonsHandTheMissionToTheirCallbacksAndOkMayOpenTheNextDialog) {
  game::Mission mission("m");
  game::Mission* got = nullptr;
  int cancels = 0;
  popUp().ShowBuyMissionPopUp(
      &mission,
      [&](const std::any& o) {
        // The cast needs the exact type that was stored and throws for anything else, so this also
        // pins down that the mission travels as a plain pointer.
        got = std::any_cast<game::Mission*>(o);
        // Opens a new dialog from inside the OK handler. Closing the old dialog after the callback
        // would take this one down with it.
        popUp().ShowGameExitConfirmationPrompt([&](const std::any&) { ++cancels; }, {});
      },
      [&](const std::any&) { ++cancels; });
  runFor(0.6);
  press(popUp().m_OKButton);
  EXPECT_EQ(got, &mission);
  EXPECT_TRUE(popUp().isAPopupActive()) << "the callback's dialog stays up";
  runFor(0.7);
  press(popUp().m_CancelButton);
  // The exit prompt takes its cancel callback first and its confirm callback second. One cancel
  // must run one callback.
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(popUp().isAPopupActive());
  // OK without a callback leaves the dialog up.
  popUp().ShowPurchaseOutcomeConfirmation("Thanks", {});
  popUp().FakeTouchUpOkButton();
  EXPECT_TRUE(popUp().isAPopupActive());
  EXPECT_TRUE(log.contains("Default CLick OK -- you forgot to overload this"));
}

TEST_F(PopUpTest, TheExitPromptBreaksOnceNearItsMiddleAndTheCheckMarkConfirms) {
  bool confirmed = false;
  popUp().ShowGameExitConfirmationPrompt({}, [&](const std::any&) { confirmed = true; });
  EXPECT_EQ(popUp().m_PopupType, PopUpGUIManager::PopUpType::ShowGameExitConfirmation);
  const std::string body = text(popUp().m_DefaultBodyText);
  // The text may take up at most 72 percent of the window's width, with one unit for rounding, and
  // the next check allows a single line break.
  EXPECT_LE(popUp().m_DefaultBodyText->width(), 0.72f * popUp().m_popUpWindow->width() + 1.0f);
  EXPECT_LE(std::count(body.begin(), body.end(), '\n'), 1);
  runFor(0.7);
  EXPECT_TRUE(shown(popUp().m_CheckMarkButton));
  press(popUp().m_CheckMarkButton);
  EXPECT_TRUE(confirmed);
  EXPECT_EQ(popUp().m_PopupType, PopUpGUIManager::PopUpType::None);
}

TEST_F(PopUpTest, TheInternetCheckIsAskedOnlyThroughItsHookAndShowsTheNoticeWhenUnreachable) {
  for (const bool reachable : {true, false}) {
    // Replaces the reachability check with a fixed answer, so the result does not depend on the
    // machine's network.
    PopUpGUIManager::ms_IsInternetReachable = [reachable] { return reachable; };
    popUp().ShowNeedMoreTokensPopUp("item", 500, 0, {}, {});
    runFor(0.7);
    EXPECT_EQ(shown(popUp().m_alternateCantConnectTitle), !reachable);
    EXPECT_EQ(text(popUp().m_notEnoughTokensTitle), game::LocalTextManager::GetUIText("_NEED_MORE_TOKENS_"));
    popUp().FakeTouchUpCancelButton();
  }
}

}  // namespace
