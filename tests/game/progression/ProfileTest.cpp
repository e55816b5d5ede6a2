/*
 * Checks how the player's profile is stored, loaded, corrected and granted its starting balances.
 * PlayerData keeps the values in static fields: setters may also write to the preference store,
 * SavePersistentData writes the profile in bulk, and LoadPersistentData reads it back. Relaunch
 * drops whatever was not committed, so values seen after it have really been stored. The item
 * catalogue is initialised before the profile is loaded, since loading also refreshes item texts
 * such as the number of jump starts owned.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/GameManager.h"
#include "game/progression/AllItemData.h"
#include "game/progression/AllLevelData.h"
#include "game/progression/PlayerData.h"
#include "game/progression/ProgressionHooks.h"
#include "game/progression/ZorviniCloudManager.h"
#include "tests/game/progression/ProgressionTest.h"
#include "tests/support/GiveEveryGun.h"

namespace {

using engine::PreferenceStore;
using game::PlayerData;
using P = game::PlayerData;

// Adds nothing to the base fixture; it exists to give these tests a suite name of their own.
class ProgressionProfile : public rrtest::ProgressionTest {};

// Every value of the profile set away from its default, through the properties.
void SetWholeProfile() {
  // The two balances go straight into their fields, which hold the real amounts whatever the
  // infinite currency setting shows.
  P::m_playerTokens = 123456;
  P::m_playerFedoras = 789;
  // INT_MAX here and INT_MIN below show that whole numbers survive at both ends of their range.
  P::HighestAllTimeScore(INT_MAX);
  // Raising the round count from 0 to 7 also adds 7 to the all-time encounters, which is the value
  // read back after the restart.
  P::RoundMalvornEncounterCount(7);
  P::RoundPuffelEncounterCount(5);
  P::AllTimeBossDefeats(11);
  P::AllTimeWindowsBroken(13);
  P::AllTimeTokens(1000001);
  P::AllTimePowerups(17);
  P::AllTimeFedoras(19);
  P::AllTimeMagnetizers(23);
  P::AllTimeEaglePowerUpCount(29);
  P::AllTimeScoreMultipliers(31);
  P::AllTimeMeters(37000);
  P::AllTimeScore(INT_MIN);
  P::EagleUpgradeTime(12.0f);
  // 0.1f and 1e-7f would come back changed if the store rounded or shortened its numbers, and the
  // test compares them exactly.
  P::InvulnerabilityUpgradeTime(0.1f);
  P::MagnetUpgradeTime(1e-7f);
  P::ScoreMultUpgradeTime(9.5f);
  P::PowerUpFreqChance(40.0f);
  P::JumpStarts(1234);
  P::TotalUsedJumpStarts(41);
  P::AllTimePippetSeenCount(43);
  P::coinDuplicatorUmbix(true);
  rrtest::GiveEveryGun();
  P::BabyUnlocked(true);
  P::BabyFedoraPercent(15.0f);
  P::HasBabyBeenSeen(true);
  P::LuloUnlocked(true);
  P::LuloUpgradeLevel(2);
  P::HasLuloBeenSeen(true);
  P::ShouldNotShowTutorial(true);
  P::ShouldNotShowBossTutorial(true);
  P::ShouldNotShowBossTutorialNoGadget(true);
  P::MaxMissionLevelSeenByUserIndex(14);
  P::DoubleTokensEnabled(true);
  P::TripleTokensEnabled(true);
  P::DoubleTokenAppearTime(3001);
  P::TripleTokenAppearTime(6001);
  P::BabyChancePercent(12.5f);
  P::HasFetchedFaceBookHighScores(true);
}

// Loading comes before the values are set, because a later load would replace them with what is in
// the store.
TEST_F(ProgressionProfile, WholeProfileRoundTripsThroughTheStore) {
  game::AllItemData::Init();
  P::LoadPersistentData();
  SetWholeProfile();
  P::SavePersistentData();
  Relaunch();
  game::AllItemData::Init();
  P::LoadPersistentData();

  EXPECT_EQ(P::playerTokens(), 123456);
  EXPECT_EQ(P::playerFedoras(), 789);
  EXPECT_EQ(P::HighestAllTimeScore(), INT_MAX);
  EXPECT_EQ(P::AllTimeBossEncounters(), 7);
  EXPECT_EQ(P::RoundPuffelEncounterCount(), 5);
  EXPECT_EQ(P::AllTimeBossDefeats(), 11);
  EXPECT_EQ(P::AllTimeWindowsBroken(), 13);
  EXPECT_EQ(P::AllTimeTokens(), 1000001);
  EXPECT_EQ(P::AllTimePowerups(), 17);
  EXPECT_EQ(P::AllTimeFedoras(), 19);
  EXPECT_EQ(P::AllTimeMagnetizers(), 23);
  EXPECT_EQ(P::AllTimeEaglePowerUpCount(), 29);
  EXPECT_EQ(P::AllTimeScoreMultipliers(), 31);
  EXPECT_EQ(P::AllTimeMeters(), 37000);
  EXPECT_EQ(P::AllTimeScore(), INT_MIN);
  EXPECT_EQ(P::EagleUpgradeTime(), 12.0f);
  EXPECT_EQ(P::InvulnerabilityUpgradeTime(), 0.1f);
  EXPECT_EQ(P::MagnetUpgradeTime(), 1e-7f);
  EXPECT_EQ(P::ScoreMultUpgradeTime(), 9.5f);
  EXPECT_EQ(P::PowerUpFreqChance(), 40.0f);
  EXPECT_EQ(P::JumpStarts(), 1234);
  // The count is shown with a thousands separator, 1234 as "1,234". The label is still a key
  // because no language is loaded.
  EXPECT_EQ(game::AllItemData::GetMiscUpgradeItem(0)->m_buyExtraText, "_OWNED_: 1,234");
  EXPECT_EQ(P::TotalUsedJumpStarts(), 41);
  EXPECT_EQ(P::AllTimePippetSeenCount(), 43);
  EXPECT_TRUE(P::coinDuplicatorUmbix());
  EXPECT_TRUE(P::hasWaterWeapon() && P::hasFireWeapon() && P::hasElectricWeapon() && P::HasPinWeapon());
  EXPECT_TRUE(P::BabyUnlocked());
  EXPECT_EQ(P::BabyFedoraPercent(), 15.0f);
  EXPECT_TRUE(P::HasBabyBeenSeen());
  EXPECT_TRUE(P::LuloUnlocked());
  EXPECT_EQ(P::LuloUpgradeLevel(), 2);
  EXPECT_TRUE(P::HasLuloBeenSeen());
  EXPECT_TRUE(P::ShouldNotShowTutorial() && P::ShouldNotShowBossTutorial() && P::ShouldNotShowBossTutorialNoGadget());
  EXPECT_EQ(P::MaxMissionLevelSeenByUserIndex(), 14);
  EXPECT_TRUE(P::HasFetchedFaceBookHighScores());
  // Written by their setters only, never loaded in bulk, but committed with the save.
  EXPECT_EQ(PreferenceStore::getInt("_doubleTokensEnabled"), 1);
  EXPECT_EQ(PreferenceStore::getInt("_tripleTokensEnabledStr"), 1);
  EXPECT_EQ(PreferenceStore::getInt("_doubleTokenAppearTime"), 3001);
  EXPECT_EQ(PreferenceStore::getInt("_tripleTokenAppearTime"), 6001);
  EXPECT_EQ(PreferenceStore::getFloat("_babyChancePercent"), 12.5f);
  // The save also writes an entry under the cloud manager's device key, in addition to the values
  // of the profile.
  EXPECT_FALSE(PreferenceStore::getString(game::ZorviniCloudManager::DataStoredWithDeviceUIDKey).empty());
}

// Loading an empty store does not grant anything: the balance is 0 and not 250. The grant belongs
// to the first launch.
TEST_F(ProgressionProfile, NewProfileLoadsDefaultsAndZeroBalances) {
  game::AllItemData::Init();
  P::LoadPersistentData();
  EXPECT_EQ(P::playerTokens(), 0);
  EXPECT_EQ(P::playerFedoras(), 0);
  EXPECT_EQ(P::EagleUpgradeTime(), 8.0f);
  EXPECT_EQ(P::InvulnerabilityUpgradeTime(), 4.0f);
  EXPECT_EQ(P::PowerUpFreqChance(), 10.0f);
  // Levels start at -1, which stands for no upgrade, since 0 is already a level.
  EXPECT_EQ(P::LuloUpgradeLevel(), -1);
  EXPECT_FALSE(P::LuloUnlocked());
  EXPECT_EQ(P::DoubleTokenAppearTime(), 3000);
  EXPECT_EQ(P::BabyChancePercent(), 10.0f);
}

TEST_F(ProgressionProfile, FirstLaunchGrantsTheStartingBalancesOnce) {
  rrtest::StartGameProfile();
  EXPECT_EQ(P::playerTokens(), 250);
  EXPECT_EQ(P::playerFedoras(), 0);
  EXPECT_EQ(P::AllTimeAppLaunches(), 1);

  // Spend some, save, and launch again: no second grant.
  P::playerTokens(P::playerTokens() - 100);
  P::SavePersistentData();
  Relaunch();
  rrtest::StartGameProfile();
  EXPECT_EQ(P::playerTokens(), 150);
  EXPECT_EQ(P::AllTimeAppLaunches(), 2);
}

TEST_F(ProgressionProfile, LaunchCountAndGrantAreStoredTogether) {
  // A kill right after the count was raised leaves neither the count nor the grant, so
  // the next launch is still the first one and grants.
  game::AllItemData::Init();
  P::LoadPersistentData();
  P::SetNewMissions();
  // The setter alone does not commit the count. If it did, a kill at this point would use up the
  // first launch without its grant.
  P::AllTimeAppLaunches(P::AllTimeAppLaunches() + 1);
  Relaunch();
  EXPECT_EQ(P::AllTimeAppLaunches(), 0);
  rrtest::StartGameProfile();
  Relaunch();
  EXPECT_EQ(P::AllTimeAppLaunches(), 1);
  // Read from the store directly because the profile has not been loaded since the relaunch.
  EXPECT_EQ(PreferenceStore::getInt("PlayerTokens"), 250);
}

TEST_F(ProgressionProfile, InfiniteCurrencyShowsTheCapsAndKeepsTheHeldBalances) {
  P::m_playerTokens = 1200;
  P::m_playerFedoras = 30;
  P::InfiniteCurrency(true);
  EXPECT_EQ(P::playerTokens(), 999999);
  EXPECT_EQ(P::playerFedoras(), 9999);
  // The setter receives 999999 + 2 and compares it with the shown cap, not with the held amount.
  // The difference of 2 is added to the held 1200.
  P::playerTokens(P::playerTokens() + 2);  // a pick-up counts
  EXPECT_EQ(P::m_playerTokens, 1202);
  // 999499 lies below the cap, so it counts as spending and leaves the held 1202 alone.
  P::playerTokens(P::playerTokens() - 500);  // a purchase is free
  P::playerFedoras(P::playerFedoras() - 3);
  EXPECT_EQ(P::m_playerTokens, 1202);
  EXPECT_EQ(P::m_playerFedoras, 30);

  // The full save writes the held balances, never the shown ones; the setting is stored.
  P::SavePersistentData();
  Relaunch();
  EXPECT_EQ(PreferenceStore::getInt("PlayerTokens"), 1202);
  EXPECT_TRUE(P::InfiniteCurrency());
  // Switched off before the load, so the getter answers with the real balance again.
  P::InfiniteCurrency(false);
  game::AllItemData::Init();
  P::LoadPersistentData();
  EXPECT_EQ(P::playerTokens(), 1202);
}

// The gain is INT_MAX - 999999, and adding it to INT_MAX - 1 would overflow a signed int, which is
// undefined in C++. The held balance must stop at INT_MAX.
TEST_F(ProgressionProfile, InfiniteCurrencyGainNeverOverflowsTheHeldBalance) {
  P::m_playerTokens = INT_MAX - 1;
  P::InfiniteCurrency(true);
  P::playerTokens(INT_MAX);
  EXPECT_EQ(P::m_playerTokens, INT_MAX);
}

TEST_F(ProgressionProfile, RunSaveWritesOnlyTheRunKeys) {
  game::AllItemData::Init();
  SetWholeProfile();
  // Some setters write their keys at once, so the store is emptied here. Keys found afterwards can
  // come from the run save alone.
  PreferenceStore::deleteAll();
  P::SaveRoundPersistentData();
  // "HigestAllTimeScore" is spelled this way in the store. A corrected spelling would no longer
  // find the scores of existing players.
  for (const char* key : {"PlayerTokens", "PlayerFedoras", "HigestAllTimeScore", "_allTimeBossEncounters",
                          "_allTimeMeters", "_allTimeScore", "_jumpStarts", "_totalJumpStartsUsed"})
    EXPECT_TRUE(PreferenceStore::hasKey(key)) << key;
  for (const char* key : {"_eagleUpgradeTime", "hasWaterWeapon", "_ShouldNotShowTutorial",
                          "_MaxMissionLevelSeenByUserIndex", "_allTimePippetSeen", "_luloUpgradeLevel"})
    EXPECT_FALSE(PreferenceStore::hasKey(key)) << key;
}

// Equal and lower scores are ignored. Of the three calls just the first one changes anything, so
// the list is sorted and the store synchronised once.
TEST_F(ProgressionProfile, HighestScoreOnlyRisesAndRebuildsTheHighScores) {
  int sorts = 0;
  game::ProgressionHooks::get().sortHighScores = [&] { ++sorts; };
  P::HighestAllTimeScore(500);
  P::HighestAllTimeScore(500);
  P::HighestAllTimeScore(400);
  EXPECT_EQ(P::HighestAllTimeScore(), 500);
  EXPECT_EQ(sorts, 1);
  EXPECT_EQ(log.count("Synchronize"), 1u);
}

// The flags do not share one encoding. A stored 2 reads as false for the coin duplicator but as
// true for the high score flag, so the readers cannot be swapped for a common one without changing
// old profiles.
TEST_F(ProgressionProfile, BooleansAndOnDemandValuesFollowTheirEncoding) {
  PreferenceStore::setInt("CoinDuplicatorUmbix", 2);
  PreferenceStore::setInt("hasFetchedFaceBookHighScores", 2);
  game::AllItemData::Init();
  P::LoadPersistentData();
  EXPECT_FALSE(P::coinDuplicatorUmbix());
  EXPECT_TRUE(P::HasFetchedFaceBookHighScores());
  P::TripleTokensEnabled(false);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(PreferenceStore::getInt("_tripleTokensEnabledStr", -1), 0);
  P::IsiCloudDisabledByUser(false);
  // Setting false stores 0, and a stored 0 reads as true. The setter and the getter are therefore
  // no plain round trip.
  EXPECT_TRUE(P::IsiCloudDisabledByUser());
  EXPECT_EQ(PreferenceStore::getInt("IsiCloudDisabledByUser", -1), 0);
}

// One function plants the value in the store before the load and the other checks the profile
// after it.
struct BadValue {
  const char* name;
  std::function<void()> store;
  std::function<void()> expect;
};

// Numbers out of range move to the nearest end: mission levels to 0 or 15, toy duck levels to -1
// or 2. NaN and infinity have no useful nearest end, so those times return to their defaults of 8
// and 4.
TEST_F(ProgressionProfile, OutOfRangeStoredValuesAreClampedOnLoad) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const BadValue cases[] = {
      {"mission level -1", [] { PreferenceStore::setInt("_MaxMissionLevelSeenByUserIndex", -1); },
       [] { EXPECT_EQ(P::MaxMissionLevelSeenByUserIndex(), 0); }},
      {"mission level 16", [] { PreferenceStore::setInt("_MaxMissionLevelSeenByUserIndex", 16); },
       [] { EXPECT_EQ(P::MaxMissionLevelSeenByUserIndex(), 15); }},
      {"mission level huge", [] { PreferenceStore::setInt("_MaxMissionLevelSeenByUserIndex", INT_MAX); },
       [] { EXPECT_EQ(P::MaxMissionLevelSeenByUserIndex(), 15); }},
      {"toy duck level 7", [] { PreferenceStore::setInt("_luloUpgradeLevel", 7); },
       [] { EXPECT_EQ(P::LuloUpgradeLevel(), 2); }},
      {"toy duck level -9", [] { PreferenceStore::setInt("_luloUpgradeLevel", -9); },
       [] { EXPECT_EQ(P::LuloUpgradeLevel(), -1); }},
      {"eagle time NaN", [nan] { PreferenceStore::setFloat("_eagleUpgradeTime", nan); },
       [] { EXPECT_EQ(P::EagleUpgradeTime(), 8.0f); }},
      {"magnet time infinite",
       [] { PreferenceStore::setFloat("_magnetUpgradeTime", std::numeric_limits<float>::infinity()); },
       [] { EXPECT_EQ(P::MagnetUpgradeTime(), 4.0f); }},
      {"tokens as a string", [] { PreferenceStore::setString("PlayerTokens", "lots"); },
       [] { EXPECT_EQ(P::playerTokens(), 0); }},
  };
  for (const BadValue& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the fields as well as the store, so that a default seen in one case is not a leftover
    // from another.
    rrtest::ResetProgressionStatics();
    PreferenceStore::deleteAll();
    c.store();
    game::AllItemData::Init();
    game::AllLevelData::Init();
    P::LoadPersistentData();
    c.expect();
    // Whatever was stored, the profile must lead to an existing level, and choosing missions must
    // get through with it.
    EXPECT_NE(P::CurrentLevel(), nullptr);
    P::SetNewMissions();
  }
}

// The all-time count adds just the rises of the round count. The sequence 1, 2, 0, 1 rises three
// times, and the step down to 0 takes nothing away.
TEST_F(ProgressionProfile, AllTimeEncountersSurviveTheRunReset) {
  P::RoundMalvornEncounterCount(P::RoundMalvornEncounterCount() + 1);
  P::RoundMalvornEncounterCount(P::RoundMalvornEncounterCount() + 1);
  P::RoundMalvornEncounterCount(0);  // the next run's reset
  P::RoundMalvornEncounterCount(P::RoundMalvornEncounterCount() + 1);
  EXPECT_EQ(P::RoundMalvornEncounterCount(), 1);
  EXPECT_EQ(P::AllTimeBossEncounters(), 3);
  // The value is in the store without a save call, so the setter writes it there itself.
  EXPECT_EQ(PreferenceStore::getInt("_allTimeBossEncounters"), 3);
}

}  // namespace

namespace {

// Runs the grant through the game manager instead of the test helper. The first launch shows 250,
// then 10 are spent and saved, so the second shows 240. Another grant would make it 490.
TEST_F(ProgressionProfile, TheGameManagersFirstStartGrantsOnceThroughTheRealStore) {
  for (int launch = 1; launch <= 2; ++launch) {
    SCOPED_TRACE("launch " + std::to_string(launch));
    engine::SceneObject::create("GameManager").addComponent<game::GameManager>();
    // The profile is checked after a step, once the new component has had its start.
    step(1);
    EXPECT_EQ(P::AllTimeAppLaunches(), launch);
    EXPECT_EQ(P::playerTokens(), launch == 1 ? 250 : 240);
    P::playerTokens(P::playerTokens() - 10);
    P::SavePersistentData();
    Relaunch();
  }
}

}  // namespace
