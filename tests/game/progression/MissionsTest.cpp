/*
 * Checks the mission goals, mission groups, player levels, score multiplier and the way
 * completions are paid, announced and stored. Round counters in PlayerData feed the mission
 * checks: a round setter called during play rechecks the current missions, while a direct write to
 * a field does not. SetNewMissions picks the current group from the highest mission level the user
 * has seen, and the multiplier follows the number of finished groups. Relaunch stands between
 * writing and reading wherever a test wants to know what was really stored. Missions are numbered
 * from 1 in the keys, but from 0 in the table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/platform/PreferenceStore.h"
#include "game/progression/AllLevelData.h"
#include "game/progression/AllMissionCheckUpdates.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/PlayerData.h"
#include "game/progression/ProgressionHooks.h"
#include "tests/game/progression/ProgressionTest.h"

namespace {

using game::AllMissionData;
using game::Mission;
using game::ProgressionHooks;
using P = game::PlayerData;

class ProgressionMissions : public rrtest::ProgressionTest {
 protected:
  // Levels and missions are rebuilt after the base set-up, so each test starts with full tables.
  // Tests that relaunch repeat both calls, because the records are applied during Init.
  void SetUp() override {
    ProgressionTest::SetUp();
    AllLevelData::Init();
    AllMissionData::Init();
  }
  using AllLevelData = game::AllLevelData;
  // The name is captured by value because the hook outlives this call. An empty optional means
  // that there is no runner.
  static void Model(std::optional<std::string> name) {
    ProgressionHooks::get().runnerModelName = [name] { return name; };
  }
};

// Both steps are functions because goals depend on different things: round counters, flags,
// upgrade times or a hook. The mission number counts from 1.
struct CheckCase {
  int mission;
  std::function<void()> justBelow;  // the goal is not yet met
  std::function<void()> reached;    // the goal is just met
};

// Sets the eagle time apart from the other three because its scale starts higher, at 8 against 4
// in mission 8.
void AllUpgradesAt(float eagle, float other) {
  P::m_eagleUpgradeTime = eagle;
  P::m_magnetUpgradeTime = other;
  P::m_invulnerabilityUpgradeTime = other;
  P::m_scoreMultUpgradeTime = other;
}

// The second step runs on top of the first, so it changes just what is left to reach the goal.
// Mission 8 starts with times of 8 and 4, then a single one goes from 4 to 5. Mission 23 has a
// record of 1000: 899 plus a bonus of 100 falls one short, 900 plus 100 equals it and is enough.
TEST_F(ProgressionMissions, EveryMissionCheckAtItsThreshold) {
  // The field is held by reference and the value by copy, so the write happens when the case runs
  // and not while the table is built.
  auto set = [](int& field, int v) { return [&field, v] { field = v; }; };
  auto flag = [](bool& field, bool v) { return [&field, v] { field = v; }; };
  const CheckCase cases[] = {
      {1, set(P::m_roundMeters, 999), set(P::m_roundMeters, 1000)},
      {2, set(P::m_roundTokens, 24), set(P::m_roundTokens, 25)},
      {3, set(P::m_roundScore, 4999), set(P::m_roundScore, 5000)},
      {4, [] {}, flag(P::m_HasPinWeapon, true)},
      {5, set(P::m_roundWindowsBroken, 0), set(P::m_roundWindowsBroken, 1)},
      {6, set(P::m_roundMeters, 1999), set(P::m_roundMeters, 2000)},
      {7, set(P::m_roundTokens, 99), set(P::m_roundTokens, 100)},
      {8, [] { AllUpgradesAt(8, 4); }, [] { P::m_scoreMultUpgradeTime = 5; }},
      {9, set(P::m_roundScore, 14999), set(P::m_roundScore, 15000)},
      {10, set(P::m_roundGadgetUses, 0), set(P::m_roundGadgetUses, 1)},
      {11, flag(P::m_RoundDidUseJumpStart, false), flag(P::m_RoundDidUseJumpStart, true)},
      {12, [] {}, [] { P::HasFetchedFaceBookHighScores(true); }},
      {13, set(P::m_roundWindowsBroken, 2), set(P::m_roundWindowsBroken, 3)},
      {14, [] { P::m_hasWaterWeapon = P::m_hasFireWeapon = true; }, flag(P::m_hasElectricWeapon, true)},
      {15, set(P::m_roundContinues, 0), set(P::m_roundContinues, 1)},
      {16, [] {}, flag(P::m_roundHasCollectedItemFromBabyHead, true)},
      {17, set(P::m_roundMeters, 3499), set(P::m_roundMeters, 3500)},
      {18, set(P::m_roundBossDefeats, 0), set(P::m_roundBossDefeats, 1)},
      {19, [] {}, flag(P::m_roundIsPippetTokenCollected, true)},
      {20, set(P::m_roundPlayerSlides, 19), set(P::m_roundPlayerSlides, 20)},
      {21, set(P::m_roundScore, 299999), set(P::m_roundScore, 300000)},
      {22, set(P::m_roundPlayerSlidesUnderObstacles, 29), set(P::m_roundPlayerSlidesUnderObstacles, 30)},
      {23, [] { P::m_highestAllTimeScore = 1000; P::m_roundScore = 899; P::m_roundScoreBonus = 100; },
       set(P::m_roundScore, 900)},
      {24, [] { Model("ZorvinTutu"); }, [] { Model("QuennetTutu"); }},
      {25, set(P::m_roundContinues, 1), set(P::m_roundContinues, 2)},
      {26, set(P::m_roundTokens, 299), set(P::m_roundTokens, 300)},
      {27, [] { P::m_roundMagnetizers = P::m_roundInvincibility = P::m_roundEaglePowerUpCount = 1; },
       set(P::m_roundScoreMultipliers, 2)},
      {28, set(P::m_roundJumpOverBoxesCount, 14), set(P::m_roundJumpOverBoxesCount, 15)},
      {29, set(P::m_roundBouncesWhileInvincible, 9), set(P::m_roundBouncesWhileInvincible, 10)},
      {30, set(P::m_roundScore, 699999), set(P::m_roundScore, 700000)},
      {31, [] {}, flag(P::m_roundHasFiredMaxedOutWeapon, true)},
      {32, set(P::m_roundWindowsBroken, 2), set(P::m_roundWindowsBroken, 3)},
      {33, set(P::m_roundTokens, 1231), set(P::m_roundTokens, 1232)},
      {34, set(P::m_roundBossDefeats, 1), set(P::m_roundBossDefeats, 2)},
      {35, [] { P::m_roundMeters = 7000; P::m_roundContinues = 1; }, set(P::m_roundContinues, 0)},
      {36, [] { AllUpgradesAt(12, 9.5f); }, [] { P::m_eagleUpgradeTime = 13; }},
      {37, set(P::m_roundBabyHeadSeenCount, 1), set(P::m_roundBabyHeadSeenCount, 2)},
      {38, [] { Model("ZorvinTutuX"); }, [] { Model("GullenViking"); }},
      {39, set(P::m_roundPippetSeenCount, 1), set(P::m_roundPippetSeenCount, 2)},
      {40, [] {}, flag(P::m_roundHasCollectedFedoraFromBabyHead, true)},
      {41, set(P::m_roundScore, 1499999), set(P::m_roundScore, 1500000)},
      {42, set(P::m_roundJumpOverBotsCount, 2), set(P::m_roundJumpOverBotsCount, 3)},
      {43, set(P::m_roundBossDefeats, 2), set(P::m_roundBossDefeats, 3)},
      {44, [] { AllUpgradesAt(9, 5); P::m_magnetUpgradeTime = 4; }, [] { P::m_magnetUpgradeTime = 5; }},
      {45, set(P::m_roundScore, 1999999), set(P::m_roundScore, 2000000)},
  };
  // Guards against a mission left out of the table; the count does not notice a number used twice.
  ASSERT_EQ(std::size(cases), 45u);
  for (const CheckCase& c : cases) {
    SCOPED_TRACE("mission " + std::to_string(c.mission));
    // Without this a value from one case would meet the goal of a later one: the 1000 meters of
    // mission 1 would stay set, and mission 12 leaves its flag behind. Hooks are reset for the
    // runner model that missions 24 and 38 install.
    P::Reset();
    ProgressionHooks::reset();
    engine::PreferenceStore::deleteAll();
    Mission* m = AllMissionData::m_allMissions[static_cast<size_t>(c.mission - 1)].get();
    c.justBelow();
    EXPECT_FALSE(m->CheckInGameUpdate());
    c.reached();
    EXPECT_TRUE(m->CheckInGameUpdate());
  }
}

// With no runner in the scene both checks must say no, just as they do for the ZorvinTutu models
// in the table above.
TEST_F(ProgressionMissions, RunnerModelChecksTreatNoRunnerAsTheDefaultModel) {
  Model(std::nullopt);
  EXPECT_FALSE(game::AllMissionCheckUpdates::Mission24());
  EXPECT_FALSE(game::AllMissionCheckUpdates::Mission38());
  // One other model satisfies both missions, so neither is tied to the model named in its table
  // case.
  Model("BodrickDapper");
  EXPECT_TRUE(game::AllMissionCheckUpdates::Mission24());
  EXPECT_TRUE(game::AllMissionCheckUpdates::Mission38());
}

TEST_F(ProgressionMissions, TableBonusesSkipCostsAndGroups) {
  // The rows sit mostly where a bonus or a cost changes, for example between missions 6 and 7,
  // where the cost goes from 2000 to 4000.
  const struct { int n, bonus, skip; } rows[] = {{1, 200, 2000},   {6, 400, 2000},  {7, 400, 4000},
                                                  {11, 800, 4000},  {18, 1200, 8000}, {26, 2000, 12000},
                                                  {36, 2000, 20000}, {37, 5000, 0},    {45, 15000, 150000}};
  for (auto r : rows) {
    Mission* m = AllMissionData::m_allMissions[static_cast<size_t>(r.n - 1)].get();
    EXPECT_EQ(m->Key(), "_MISSION_" + std::to_string(r.n));
    EXPECT_EQ(m->m_scoreBonus, r.bonus) << r.n;
    EXPECT_EQ(m->m_skipTokenCost, r.skip) << r.n;
  }
  auto first = AllMissionData::GetGroupofMissionsForLevel(0);
  ASSERT_TRUE(first);
  // Groups hold three missions in a row, so group g starts at mission 3g + 1: group 0 at 1 and
  // group 14 at 43.
  EXPECT_EQ((*first)[2]->Key(), "_MISSION_3");
  // The two ends differ: a negative level is raised to group 0, but a level past 14 has no group
  // at all. Callers must be ready for the empty result.
  EXPECT_EQ((*AllMissionData::GetGroupofMissionsForLevel(-4))[0]->Key(), "_MISSION_1");
  EXPECT_EQ((*AllMissionData::GetGroupofMissionsForLevel(14))[0]->Key(), "_MISSION_43");
  EXPECT_FALSE(AllMissionData::GetGroupofMissionsForLevel(15));
  EXPECT_EQ(AllMissionData::GetMissionForLevel(15, 0), nullptr);
  // Slots run from 0 to 2, so 3 is outside even in a valid group.
  EXPECT_EQ(AllMissionData::GetMissionForLevel(0, 3), nullptr);
  EXPECT_EQ(AllMissionData::CalcMissionGroupMissionCompletedCount(15), 0);
}

// With missions completed in order, levels are completed / 3 rounded down and the base is one
// more: 7 gives 2 levels and a base of 3, 44 gives 14 and 15. An active score multiplier doubles
// the base.
TEST_F(ProgressionMissions, MissionLevelThresholdsAndTheScoreMultiplier) {
  // Completed missions -> (mission levels done, multiplier base).
  const struct { int completed, levels, base; } rows[] = {{0, 0, 1}, {2, 0, 1}, {3, 1, 2}, {7, 2, 3},
                                                          {44, 14, 15}, {45, 15, 16}};
  bool multiplierOn = false;
  ProgressionHooks::get().isScoreMultiplierOn = [&] { return multiplierOn; };
  for (auto r : rows) {
    SCOPED_TRACE(r.completed);
    // Sets the rest to incomplete as well, so a row does not depend on the one before it.
    for (int i = 0; i < 45; ++i) AllMissionData::m_allMissions[static_cast<size_t>(i)]->Completed(i < r.completed);
    // The totals are read after this update. Marking a mission as completed does not move the
    // multiplier by itself while a run is on.
    AllMissionData::UpdateMissionCompletes();
    EXPECT_EQ(AllMissionData::CalcCompletedMissionsCount(), r.completed);
    EXPECT_EQ(AllMissionData::CalcMissionLevelCompletedCount(), r.levels);
    multiplierOn = false;
    EXPECT_EQ(AllMissionData::TotalScoreMultiplier(), r.base);
    multiplierOn = true;
    EXPECT_EQ(AllMissionData::TotalScoreMultiplier(), 2 * r.base);
    EXPECT_EQ(AllMissionData::AreAllMissionsCompleted(), r.completed == 45);
  }
  // With missions 1 to 7 done the first incomplete group is group 2.
  for (int i = 0; i < 45; ++i) AllMissionData::m_allMissions[static_cast<size_t>(i)]->Completed(i < 7);
  AllMissionData::UpdateMissionCompletes();
  // Mission 7 is completed but still comes first, because the whole group 7 to 9 is returned as
  // long as one of its missions is open.
  EXPECT_EQ((*AllMissionData::GetFirstGroupOfIncompleteMissions())[0]->Key(), "_MISSION_7");
}

TEST_F(ProgressionMissions, PlayerLevelsAndTheCurrentLevel) {
  ASSERT_EQ(AllLevelData::m_allLevels.size(), 40u);
  EXPECT_EQ(AllLevelData::FindLevel(0)->Key(), "_LEVEL_1");
  EXPECT_EQ(AllLevelData::FindLevel(0)->m_badgeVal, 3);
  EXPECT_EQ(AllLevelData::FindLevel(0)->m_multiplier, 1);
  EXPECT_EQ(AllLevelData::FindLevel(39)->Key(), "_LEVEL_40");
  EXPECT_EQ(AllLevelData::FindLevel(39)->m_numericLevel, 39);
  // Indices outside 0 to 39 are moved to the nearest end, so a lookup for 40 or -1 still yields a
  // level.
  EXPECT_EQ(AllLevelData::FindLevel(40)->Key(), "_LEVEL_40");
  EXPECT_EQ(AllLevelData::FindLevel(-1)->Key(), "_LEVEL_1");
  P::MaxMissionLevelSeenByUserIndex(4);
  EXPECT_EQ(P::CurrentLevel()->m_numericLevel + 1, 5);
  // Indices 12 and 14 are missions 13 and 15. They belong to group 4, the current one, so the
  // badge value is 2.
  AllMissionData::m_allMissions[12]->Completed(true);
  AllMissionData::m_allMissions[14]->Completed(true);
  EXPECT_EQ(P::CurrentLevelBadgeVal(), 2);
  // A second Init must replace the levels and not append to them, which would give 80.
  AllLevelData::Init();
  EXPECT_EQ(AllLevelData::m_allLevels.size(), 40u);
  // No language is loaded, so the title is still its key.
  EXPECT_EQ(AllLevelData::FindLevel(2)->m_title, "_LEVEL_3_NAME_");
}

TEST_F(ProgressionMissions, RecheckCompletesPaysAndNotifiesOnce) {
  std::vector<Mission*> notified;
  bool inPlay = false, multiplierOn = true;
  ProgressionHooks::get().isInGamePlay = [&] { return inPlay; };
  ProgressionHooks::get().isScoreMultiplierOn = [&] { return multiplierOn; };
  ProgressionHooks::get().missionNotification = [&](Mission* m) { notified.push_back(m); };
  P::MaxMissionLevelSeenByUserIndex(2);  // missions 7, 8, 9
  P::SetNewMissions();
  // The value is kept although nothing is checked, and it completes the mission at the next check
  // during play.
  P::RoundScore(20000);  // mission 9, outside a run: nothing
  EXPECT_TRUE(notified.empty());
  inPlay = true;
  // The token setter rechecks all current missions and not just those about tokens, so the score
  // of 20000 now completes mission 9, whose goal is 15000.
  P::RoundTokens(5);
  ASSERT_EQ(notified.size(), 1u);
  EXPECT_EQ(notified[0]->Key(), "_MISSION_9");
  EXPECT_EQ(P::RoundScoreBonus(), 400);  // unmultiplied, although the multiplier is on
  // A completed mission must not pay or notify a second time when its goal is still met.
  P::RoundTokens(6);
  EXPECT_EQ(notified.size(), 1u);
  inPlay = false;
  // Written to the field, so no setter runs a check. The argument true below then forces one
  // outside a run, and 100 tokens complete mission 7.
  P::m_roundTokens = 100;
  P::UpdateCheckMissions(true);
  EXPECT_EQ(notified.size(), 2u);
}

// If the multiplier rose in the middle of a run, points earned before and after would count
// differently. It stays at 1 until the completions are stored and new missions are set.
TEST_F(ProgressionMissions, CompletionsDuringARunKeepTheMultiplierUntilTheMissionsAreStored) {
  ProgressionHooks::get().isInGamePlay = [] { return true; };
  P::SetNewMissions();
  EXPECT_EQ(AllMissionData::TotalScoreMultiplier(), 1);
  // Two goals are met by direct writes, so the RoundScore call completes missions 1, 2 and 3 in a
  // single check.
  P::m_roundMeters = 1000;
  P::m_roundTokens = 25;
  P::RoundScore(5000);
  EXPECT_EQ(AllMissionData::TotalScoreMultiplier(), 1);
  P::SendCompletedMissionsToExternalStorage();
  P::SetNewMissions();
  EXPECT_EQ(AllMissionData::TotalScoreMultiplier(), 2);
}

// The run never ends properly here, so the save at the pause has to include the completions made
// so far.
TEST_F(ProgressionMissions, CompletionsOfARunSurviveAKillAfterThePauseSave) {
  ProgressionHooks::get().isInGamePlay = [] { return true; };
  P::SetNewMissions();
  P::RoundTokens(25);  // mission 2
  P::SavePersistentData();  // the pause
  Relaunch();
  AllLevelData::Init();
  AllMissionData::Init();
  EXPECT_TRUE(AllMissionData::m_allMissions[1]->Completed());
  // Mission 1 was not reached and must not be stored as completed along with its neighbour.
  EXPECT_FALSE(AllMissionData::m_allMissions[0]->Completed());
}

TEST_F(ProgressionMissions, CurrentMissionsPastTheLastLevelAndOutOfRangeSlots) {
  // Groups end at 14, so 15 is the state of a player who has finished them all. The list is then
  // empty, and each accessor has to cope with that.
  P::MaxMissionLevelSeenByUserIndex(15);
  P::SetNewMissions();
  EXPECT_FALSE(P::m_currentMissions);
  // The size of a group is still reported as 3, so it must not be used as proof that a list
  // exists.
  EXPECT_EQ(P::GetMissionCountPerGroup(), 3);
  EXPECT_EQ(P::GetMissionData(0), nullptr);
  EXPECT_FALSE(P::BuyCurrentMission(0));
  P::MaxMissionLevelSeenByUserIndex(0);
  P::SetNewMissions();
  EXPECT_EQ(P::GetMissionData(-1), nullptr);
  EXPECT_EQ(P::GetMissionData(3), nullptr);
  EXPECT_FALSE(P::ReplaceMission(-1));
  EXPECT_FALSE(P::ReplaceMission(3));
}

TEST_F(ProgressionMissions, ReplaceMissionTakesTheNextFreeOneOrShrinks) {
  P::SetNewMissions();
  // Mission 1 done: the first incomplete group is still group 0, all of it in the list.
  EXPECT_FALSE(P::ReplaceMission(0));
  // With no candidate left the slot is removed, so later slots move down and their indices change.
  EXPECT_EQ(P::m_currentMissions->size(), 2u);
  EXPECT_TRUE(log.contains("No New Missions!"));

  P::SetNewMissions();
  // Indices 1 to 3 are missions 2, 3 and 4. Mission 4 is chosen below although it is already
  // completed: the search asks whether a mission is in the list, not whether it is done.
  for (int i : {1, 2, 3}) AllMissionData::m_allMissions[static_cast<size_t>(i)]->Completed(true);
  ASSERT_TRUE(P::ReplaceMission(0));  // four done: group 1, whose mission 4 is not listed
  EXPECT_EQ(P::GetMissionData(0)->Key(), "_MISSION_4");
  EXPECT_TRUE(log.contains("Choosing this one... Mission Item"));

  for (auto& m : AllMissionData::m_allMissions) m->Completed(true);
  EXPECT_FALSE(P::ReplaceMission(0));  // no group left
  // The failed call takes away one slot of the three again.
  EXPECT_EQ(P::m_currentMissions->size(), 2u);
}

TEST_F(ProgressionMissions, SkippingAMissionChargesAndStoresBothTogether) {
  P::m_playerTokens = 500;
  P::SetNewMissions();
  Mission* m = P::GetMissionData(1);
  ASSERT_TRUE(P::BuyCurrentMission(m));
  // Mission 2 costs 2000, so 500 becomes -1500. BuyCurrentMission does not refuse, which makes the
  // balance check a duty of its callers.
  EXPECT_EQ(P::playerTokens(), -1500);  // the screens check the balance first
  EXPECT_TRUE(m->Completed());
  // No save is called before this, so the purchase must have stored both the completion and the
  // new balance. Storing one without the other would lose tokens or give a mission away.
  Relaunch();
  AllLevelData::Init();
  AllMissionData::Init();
  EXPECT_TRUE(AllMissionData::m_allMissions[1]->Completed());
  EXPECT_EQ(engine::PreferenceStore::getInt("PlayerTokens"), -1500);
}

TEST_F(ProgressionMissions, StoredRecordsApplyAtEveryInitButNotTheirTexts) {
  Mission* m5 = AllMissionData::m_allMissions[4].get();
  m5->Completed(true);
  // A made-up name shows where the text comes from after the restart. It must be the key again, or
  // an old language would stick to stored missions.
  m5->m_name = "stored name";
  AllMissionData::UpdateMissionCompletes();
  Relaunch();
  AllLevelData::Init();
  AllMissionData::Init();
  Mission* back = AllMissionData::m_allMissions[4].get();
  EXPECT_TRUE(back->Completed());
  EXPECT_EQ(back->m_name, "_MISSION_5_NAME_");
}

}  // namespace
