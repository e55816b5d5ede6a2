/*
 * Follows a run from its game over to the missions and scores pages, and checks the mission
 * flashes, the move to the next mission group, the count-up of the scores and the menu camera. The
 * shared helper starts a run, marks missions as completed, ends the run and lets the continue
 * countdown expire. From there the tests step frame by frame and watch the menu state, since the
 * scores page comes up by itself once the missions sequence is over. Player data and the menu stay
 * in place between two runs of the same test, which the comparison of timings relies on.
 */
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/core/GameEventManager.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/Mission.h"
#include "game/progression/PlayerData.h"
#include "game/scenes/MenuCameraFit.h"
#include "game/screens/run/HighScoreGUIManager.h"
#include "game/screens/run/InGameMenuGUIManager.h"
#include "game/ui/UIButton.h"
#include "tests/game/inrun/InRunFixture.h"

namespace {

using game::AllMissionData;
using game::GameEventManager;
using game::MainMenuEventManager;
using game::PlayerData;
using MenuState = MainMenuEventManager::MenuState;

class EndOfRunTest : public rrtest::InRunTest {
 protected:
  // A run that ends with the given slots of the current group completed.
  void endRunWith(std::initializer_list<int> completedSlots) {
    startRun();
    // Slots are looked up in the group the player has reached, so the same slot numbers mean other
    // missions once a group has been finished. They must be marked before the run ends.
    for (int slot : completedSlots) AllMissionData::GetMissionForLevel(PlayerData::m_MaxMissionLevelSeenByUserIndex, slot)->Completed(true);
    GameEventManager::TriggerGameOver();
    // Outlasts the five second countdown of the continue screen, which then gives way to the
    // missions page.
    runFor(5.2);
    ASSERT_EQ(gui().m_currentMenuState, MenuState::InGame_Missions_Menu);
  }
  // Seconds until the scores page is up (its count-ups done); -1 past `limit`.
  double untilScores(double limit) {
    // Steps in 60ths of a second and checks before each step, so a page that is already up gives
    // 0.
    for (double t = 0; t < limit; t += 1.0 / 60.0) {
      if (gui().m_currentMenuState == MenuState::InGame_Score_Menu) return t;
      step();
    }
    return -1;
  }
  // The rows whose flash sprite is shown now.
  static std::vector<int> flashing() {
    std::vector<int> rows;
    const auto& e = game::MissionsGUIManager::m_missionElements;
    for (size_t i = 0; i < e.size(); ++i)
      if (shown(e[i].m_flashBtn)) rows.push_back(static_cast<int>(i));
    return rows;
  }
};

TEST_F(EndOfRunTest, CompletedSlotsFlashOneAfterAnotherAndASkippedSlotTakesNoTime) {
  endRunWith({0, 2});
  std::vector<int> seen;
  // Watches four seconds and notes a row only when it differs from the last one noted. A flash
  // that lasts many frames is one entry, and a row that flashed again after another would show as
  // an extra one.
  for (int i = 0; i < 4 * 60; ++i) {
    for (int r : flashing())
      if (seen.empty() || seen.back() != r) seen.push_back(r);
    step();
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 2}));
}

TEST_F(EndOfRunTest, ACompletedGroupMovesToTheNextLevelAndDelaysTheScoresThreeSeconds) {
  endRunWith({0, 1, 2});
  const double withGroup = untilScores(20.0);
  ASSERT_GT(withGroup, 0.0);
  // Completing all three slots moves the index on by one, from the first group to the second.
  EXPECT_EQ(PlayerData::m_MaxMissionLevelSeenByUserIndex, 1);
  EXPECT_EQ(text(game::MissionsGUIManager::m_missionElements[0].m_desc),
            AllMissionData::GetMissionForLevel(1, 0)->m_desc) << "the rows show the new group";

  // The same sequence without a group to complete, for comparison.
  MainMenuEventManager::TriggerGoToNextMenu(MenuState::Main_Menu_Character_Select);
  // Two slots of the new group leave it incomplete, so the index stays at 1 and the wait has no
  // group change in it.
  endRunWith({0, 1});
  const double withoutGroup = untilScores(20.0);
  ASSERT_GT(withoutGroup, 0.0);
  EXPECT_EQ(PlayerData::m_MaxMissionLevelSeenByUserIndex, 1);
  // The parts add up to 4.1 s: 3.0 for the group change, 0.6 for the flash of the third row and
  // 0.5 for the slide.
  EXPECT_NEAR(withGroup - withoutGroup, 3.0 + 0.6 + 0.5, 0.2) << "three seconds more, the third row's flash and the new rows' slide";
}

TEST_F(EndOfRunTest, TheScorePanelCountsUpToTheFinalNumbersAndTheCommanderWaitsForIt) {
  // A stored best that this small run cannot beat, so the first row of the table is known in
  // advance.
  PlayerData::HighestAllTimeScore(2500000);
  startRun();
  for (int i = 0; i < 7; ++i) GameEventManager::TriggerTokenHit(1);
  GameEventManager::TriggerScoreUpdate(4000);
  GameEventManager::TriggerGameOver();
  runFor(5.2);
  game::InGameMenuGUIManager& panel = game::InGameMenuGUIManager::The();
  std::vector<std::string> counts;
  // Collects each new text of the final score while the panel counts. The limit of 20 s ends the
  // loop if the scores page never comes, and the assertion after it then fails.
  for (int i = 0; i < 20 * 60 && gui().m_currentMenuState != MenuState::InGame_Score_Menu; ++i) {
    EXPECT_TRUE(game::TolliverGUIManager::The().m_tolliverButton->disabled()) << "locked while the panel counts";
    if (shown(panel.m_finalScore) && (counts.empty() || counts.back() != text(panel.m_finalScore)))
      counts.push_back(text(panel.m_finalScore));
    step();
  }
  ASSERT_EQ(gui().m_currentMenuState, MenuState::InGame_Score_Menu);
  EXPECT_GT(counts.size(), 10u) << "counted up over frames";
  EXPECT_EQ(text(panel.m_finalScore), PlayerData::FormatN0(PlayerData::GetTotalRoundScore()));
  EXPECT_EQ(text(panel.m_tokenScore), "7");
  EXPECT_FALSE(game::TolliverGUIManager::The().m_tolliverButton->disabled());
  const auto& rows = game::HighScoreGUIManager::m_highScoreElements;
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(text(rows[0].m_score), "2,500,000");
  EXPECT_EQ(text(rows[0].m_number), "1");
  // There is one stored score, so the remaining nine rows must stay hidden.
  for (size_t i = 1; i < rows.size(); ++i) EXPECT_FALSE(shown(rows[i].m_score)) << i;

  // Back from the store: the final numbers at once.
  MainMenuEventManager::TriggerGoToNextMenu(MenuState::Store_Menu_Upgrades);
  MainMenuEventManager::TriggerGoToPreviousMenu();
  EXPECT_EQ(gui().m_currentMenuState, MenuState::InGame_Score_Menu);
  EXPECT_EQ(text(panel.m_finalScore), PlayerData::FormatN0(PlayerData::GetTotalRoundScore()));
}

// The end-of-run menu films its capsule from further back than the character select stands;
// back on the main menu the camera is where that menu puts it, as before the run.
TEST_F(EndOfRunTest, TheEndOfRunCameraStandsBackAndTheMainMenuGetsItsOwnPlaceBack) {
  ASSERT_NE(gui().m_menuCam, nullptr);
  const engine::Transform& cam = gui().m_menuCam->transform();
  step();
  // Copies the position, because the camera reference keeps following the camera as the menus move
  // it.
  const engine::Vector3 mainMenu = cam.position();
  endRunWith({});
  step();
  const auto* fit = gui().m_menuCam->sceneObject().getComponent<game::MenuCameraFit>();
  ASSERT_NE(fit, nullptr);
  const engine::SceneObject* capsule = gui().getInGameCharacterTransformByIndex(0);
  ASSERT_TRUE(capsule && capsule->activeInHierarchy());
  // Measures the distance along z alone; the height is checked separately on the next line.
  EXPECT_NEAR(cam.position().z - capsule->transform().position().z, fit->m_inGameDistance, 0.01f);
  EXPECT_LT(cam.position().y, capsule->transform().position().y) << "it looks up at the capsule from below";

  MainMenuEventManager::TriggerGoToNextMenu(MenuState::Main_Menu_Character_Select);
  step();
  ASSERT_EQ(gui().m_currentMenuState, MenuState::Main_Menu_Character_Select);
  const engine::Vector3 after = cam.position();
  EXPECT_NEAR(after.x, mainMenu.x, 0.01f);
  EXPECT_NEAR(after.y, mainMenu.y, 0.01f);
  EXPECT_NEAR(after.z, mainMenu.z, 0.01f);
}

TEST_F(EndOfRunTest, TheHighScorePanelCallsBackOnceItsSlideEnds) {
  game::HighScoreGUIManager& scores = game::HighScoreGUIManager::The();
  int calls = 0;
  scores.MoveHighScores(100.0f, false, [&](bool) { ++calls; });
  // Starts a second slide before the first has run. The first callback is dropped with its slide,
  // so one call is expected in total.
  scores.MoveHighScores(-100.0f, true, [&](bool) { ++calls; });
  // The slide takes a second: nothing at 0.95 s, one call by 1.05 s. The further second at the end
  // would catch a late call from the replaced slide.
  runFor(0.95);
  EXPECT_EQ(calls, 0);
  runFor(0.1);
  EXPECT_EQ(calls, 1);
  runFor(1.0);
  EXPECT_EQ(calls, 1);
}

}  // namespace
