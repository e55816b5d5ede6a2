/*
 * Checks the setters for the counters of a single run and for the all-time totals: their
 * thresholds, caps, multipliers and derived values. The fixture builds levels and missions, then
 * hangs a counting callback on the first current mission and a recording hook on the metre
 * notifications. A test calls a setter and compares what the getter returns with how often the two
 * probes fired.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/progression/AllItemData.h"
#include "game/progression/AllLevelData.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/PlayerData.h"
#include "game/progression/ProgressionHooks.h"
#include "tests/game/progression/ProgressionTest.h"

namespace {

using game::AllMissionData;
using game::ProgressionHooks;
using P = game::PlayerData;

class ProgressionRunCounters : public rrtest::ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    game::AllLevelData::Init();
    AllMissionData::Init();
    // The hook holds a pointer to this fixture, so it must be gone before the fixture is; the
    // reset in the base TearDown drops it.
    ProgressionHooks::get().meterNotification = [this](int m) { notifications.push_back(m); };
    ProgressionHooks::get().isInGamePlay = [] { return true; };
    // A check that counts how often the missions are tested.
    P::SetNewMissions();
    (*P::m_currentMissions)[0]->MissionCheckUpdateCallback([this] {
      ++checks;
      return false;
    });
  }
  void TearDown() override {
    AllMissionData::Reset();  // drops the counting check before the fixture goes
    ProgressionTest::TearDown();
  }
  std::vector<int> notifications;
  int checks = 0;
};

TEST_F(ProgressionRunCounters, MetresNotifyAt1000Then10000AndCheckEvery500) {
  // Reaching a check threshold is enough, but a notification distance must be passed: 500 gives
  // the first check, while 1000 notifies nothing and 1001 does. At 10000 the check threshold only
  // moves from 1500 to 2000, so 10001 checks again at once.
  const struct { int meters; int checks; std::vector<int> notified; } steps[] = {
      {0, 0, {}}, {400, 0, {}}, {500, 1, {}}, {999, 1, {}}, {1000, 2, {}}, {1001, 2, {1000}}, {10000, 3, {1000}},
      {10001, 4, {1000, 10000}}};  // the check threshold only moves 500 per call
  for (auto& s : steps) {
    P::RoundMeters(s.meters);
    EXPECT_EQ(checks, s.checks) << s.meters;
    EXPECT_EQ(notifications, s.notified) << s.meters;
  }
}

TEST_F(ProgressionRunCounters, OneBigJumpRaisesOneNotificationPerCall) {
  P::RoundMeters(0);
  P::RoundMeters(25000);
  EXPECT_EQ(notifications, std::vector<int>{1000});
  EXPECT_EQ(checks, 1);
  // Repeating the same distance works off the backlog one step per call: 10000, then 20000, then
  // nothing more to notify, while the mission check still runs each time.
  P::RoundMeters(25000);
  P::RoundMeters(25000);
  P::RoundMeters(25000);
  EXPECT_EQ(notifications, (std::vector<int>{1000, 10000, 20000}));
  EXPECT_EQ(checks, 4);
}

TEST_F(ProgressionRunCounters, BonusesAreMultiplied) {
  ProgressionHooks::get().isScoreMultiplierOn = [] { return true; };
  // The plain score of 100 is not doubled. The boss bonus of 3000 becomes 6000 and joins the round
  // score (6100); the score bonus of 400 becomes 800 and is added only in the total, 6900.
  P::RoundScore(100);
  P::RoundBossBonusScore(3000);
  EXPECT_EQ(P::RoundBossBonusScore(), 6000);
  EXPECT_EQ(P::RoundScore(), 6100);
  P::RoundScoreBonus(400);
  EXPECT_EQ(P::RoundScoreBonus(), 800);
  EXPECT_EQ(P::GetTotalRoundScore(), 6900);
  EXPECT_EQ(P::HighestAllTimeScore(), 6900);
}

TEST_F(ProgressionRunCounters, ContinueCostLimitsAndReduction) {
  game::AllItemData::Init();
  auto* reduction = game::AllItemData::FindUpgradableItem("50318");
  // The cost is the set value less the owned reductions, kept between 1 and 65536: 8 - 3 = 5, and
  // 8 - 20 ends at 1. A negative value gives the upper limit, not the lower one.
  const struct { int set, reduction, cost; } rows[] = {
      {8, 3, 5}, {8, 8, 1}, {8, 20, 1}, {1, 0, 1}, {131072, 0, 65536}, {-1, 0, 65536}, {65536, 0, 65536}};
  for (auto r : rows) {
    reduction->m_numOwned = r.reduction;
    P::ContinueCost(r.set);
    EXPECT_EQ(P::ContinueCost(), r.cost) << r.set << " - " << r.reduction;
  }
  game::AllItemData::Reset();
  P::ContinueCost(8);
  EXPECT_EQ(P::ContinueCost(), 8);  // no catalogue: no reduction
}

TEST_F(ProgressionRunCounters, AllTimeCapsTestTheHeldCount) {
  // The cap looks at the count already held, not at the new one. With MAX - 1 held, MAX + 1 is
  // still accepted; after that even 5 is refused.
  P::AllTimeTokens(P::MAX_ALL_TIME_TOKENS - 1);
  P::AllTimeTokens(P::MAX_ALL_TIME_TOKENS + 1);
  EXPECT_EQ(P::AllTimeTokens(), P::MAX_ALL_TIME_TOKENS + 1);
  P::AllTimeTokens(5);
  EXPECT_EQ(P::AllTimeTokens(), P::MAX_ALL_TIME_TOKENS + 1);
  int before = checks;
  P::AllTimePowerups(P::MAX_ALL_TIME_POWERUPS);
  P::AllTimePowerups(1);
  EXPECT_EQ(P::AllTimePowerups(), P::MAX_ALL_TIME_POWERUPS);
  // The refused powerup count still tests the missions, so both calls add a check.
  EXPECT_EQ(checks, before + 2);
}

TEST_F(ProgressionRunCounters, GadgetAndCharacterFacts) {
  game::AllItemData::Init();
  EXPECT_EQ(P::GadgetsUnlocked(), 0);
  P::hasFireWeapon(true);
  P::HasPinWeapon(true);
  EXPECT_EQ(P::GadgetsUnlocked(), 2);
  P::FireWeaponUpgrades(4);
  // The upgrade count set through the profile arrives in the catalogue's gadget item, so the
  // catalogue has to be built first.
  EXPECT_EQ(game::AllItemData::GetGadgetItem(1)->UpgradeNums(), 4);
  EXPECT_EQ(P::TotalTokenMultiplier(), 1);
  P::coinDuplicatorUmbix(true);
  EXPECT_EQ(P::TotalTokenMultiplier(), 2);
  EXPECT_EQ(P::CurrentCharacterName(), "");
  // Without this hook the name is empty. With it the result is put in lower case, and a wrong
  // index would show up as "x".
  ProgressionHooks::get().characterModelName = [](int i) { return i == 2 ? "BodrickDapper" : "x"; };
  P::CurrentCharacterIndex(2);
  EXPECT_EQ(P::CurrentCharacterName(), "bodrickdapper");
}

}  // namespace
