/*
 * Moves the player's profile between static fields and the preference store, and runs the side
 * effects of changing it. One table, kProfile, drives the bulk load and both saves, so a value
 * joins all three by gaining a row. A typical setter changes the field first, then stores it or
 * leaves that to the next save, and re-checks the current missions so that their goals see the new
 * value. A write from a single setter normally waits for a save point, while the bulk saves group
 * theirs in a batch.
 */
#include "game/progression/PlayerData.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SystemInfo.h"
#include "game/progression/AllItemData.h"
#include "game/progression/ProgressionHooks.h"
#include "game/progression/ZorviniCloudManager.h"
#include "game/ui/UIHelper.h"

namespace game {
namespace {

using engine::PreferenceStore;

// Picks both the cast applied to the field and the store call; a Bool travels through the integer
// store as 0 or 1.
enum class Kind { Int, Float, Bool };
// Always reads even without a stored key, so a missing value becomes 0 or false; the other two
// leave the field's default alone then. IfPresentThroughSetter hands the integer to a setter for
// its side effects.
enum class Load { Always, IfPresent, IfPresentThroughSetter };

// One stored profile value: its key, its field, how it loads, whether the run save writes
// it, and for integers the range a stored value is clamped to.
struct StoredValue {
  // Saved profiles are found by this exact spelling; changing a key leaves the value stored under
  // the old one unread.
  const char* key;
  Kind kind;
  // Untyped address of a static PlayerData field. Nothing checks it against `kind`, so an Int row
  // must point at an int, a Float row at a float and a Bool row at a bool; a mismatch would still
  // compile.
  void* field;
  Load load;
  // False leaves the row to the full save: a run save writes PlayerTokens but not
  // _eagleUpgradeTime.
  bool runSave;
  // The default limits span the whole int range, so a row without its own takes a stored integer
  // unchanged. Float and Bool rows ignore both.
  int lo = INT_MIN;
  int hi = INT_MAX;
};

// Upper limit for the stored mission level index: a stored 20 loads as 15, a stored -3 as 0.
constexpr int kLastMissionLevelIndex = 15;

using P = PlayerData;

// The bulk load and full save order.
const StoredValue kProfile[] = {
    {"PlayerTokens", Kind::Int, &P::m_playerTokens, Load::Always, true},
    {"PlayerFedoras", Kind::Int, &P::m_playerFedoras, Load::Always, true},
    {"HigestAllTimeScore", Kind::Int, &P::m_highestAllTimeScore, Load::IfPresent, true},
    {"_allTimeBossEncounters", Kind::Int, &P::m_allTimeBossEncounters, Load::IfPresent, true},
    {"_allTimePuffelEncounters", Kind::Int, &P::m_roundPuffelEncounterCount, Load::IfPresent, true},
    {"_allTimeBossDefeats", Kind::Int, &P::m_allTimeBossDefeats, Load::IfPresent, true},
    {"_allTimeWindowsBroken", Kind::Int, &P::m_allTimeWindowsBroken, Load::IfPresent, true},
    {"_allTimeTokens", Kind::Int, &P::m_allTimeTokens, Load::IfPresent, true},
    {"_allTimePowerups", Kind::Int, &P::m_allTimePowerups, Load::IfPresent, true},
    {"_allTimeFedoras", Kind::Int, &P::m_allTimeFedoras, Load::IfPresent, true},
    {"_allTimeMagnetizers", Kind::Int, &P::m_allTimeMagnetizers, Load::IfPresent, true},
    {"_allTimeEagles", Kind::Int, &P::m_allTimeEaglePowerUpCount, Load::IfPresent, true},
    {"_allTimeScoreMultipliers", Kind::Int, &P::m_allTimeScoreMultipliers, Load::IfPresent, true},
    {"_allTimeMeters", Kind::Int, &P::m_allTimeMeters, Load::IfPresent, true},
    {"_allTimeScore", Kind::Int, &P::m_AllTimeScore, Load::IfPresent, true},
    {"_eagleUpgradeTime", Kind::Float, &P::m_eagleUpgradeTime, Load::IfPresent, false},
    {"_invulnerabilityUpgradeTime", Kind::Float, &P::m_invulnerabilityUpgradeTime, Load::IfPresent, false},
    {"_magnetUpgradeTime", Kind::Float, &P::m_magnetUpgradeTime, Load::IfPresent, false},
    {"_scoreMultUpgradeTime", Kind::Float, &P::m_scoreMultUpgradeTime, Load::IfPresent, false},
    {"_powerUpFreqChance", Kind::Float, &P::m_powerUpFreqChance, Load::IfPresent, false},
    {"_jumpStarts", Kind::Int, &P::m_jumpStarts, Load::IfPresentThroughSetter, true},
    {"_totalJumpStartsUsed", Kind::Int, &P::m_totalUsedJumpStarts, Load::IfPresent, true},
    {"_allTimePippetSeen", Kind::Int, &P::m_allTimePippetSeenCount, Load::IfPresent, false},
    {"CoinDuplicatorUmbix", Kind::Bool, &P::m_coinDuplicatorUmbix, Load::Always, false},
    {"hasWaterWeapon", Kind::Bool, &P::m_hasWaterWeapon, Load::Always, false},
    {"hasFireWeapon", Kind::Bool, &P::m_hasFireWeapon, Load::Always, false},
    {"hasElectricWeapon", Kind::Bool, &P::m_hasElectricWeapon, Load::Always, false},
    {"hasPinShooter", Kind::Bool, &P::m_HasPinWeapon, Load::Always, false},
    {"_babyHeadUnlocked", Kind::Bool, &P::m_babyUnlocked, Load::Always, false},
    {"_babyFedoraPercent", Kind::Float, &P::m_babyFedoraPercent, Load::Always, false},
    {"_babyHasBeenSeen", Kind::Bool, &P::m_HasBabyBeenSeen, Load::Always, false},
    {"_luloUnlocked", Kind::Bool, &P::m_luloUnlocked, Load::Always, false},
    {"_luloUpgradeLevel", Kind::Int, &P::m_luloUpgradeLevel, Load::IfPresent, false, -1, 2},
    {"_luloHasBeenSeen", Kind::Bool, &P::m_HasLuloBeenSeen, Load::Always, false},
    {"_ShouldNotShowTutorial", Kind::Bool, &P::m_ShouldNotShowTutorial, Load::IfPresent, false},
    {"_ShouldNotShowBossTutorial", Kind::Bool, &P::m_ShouldNotShowBossTutorial, Load::IfPresent, false},
    {"_ShouldNotShowBossTutorialNoGadget", Kind::Bool, &P::m_ShouldNotShowBossTutorialNoGadget, Load::IfPresent,
     false},
    {"_MaxMissionLevelSeenByUserIndex", Kind::Int, &P::m_MaxMissionLevelSeenByUserIndex, Load::IfPresent, false, 0,
     kLastMissionLevelIndex},
};

// These keys have no row in kProfile, so the bulk load and saves pass them by; the members that
// use them go to the store directly.
constexpr const char* kAppLaunchesKey = "_mAllTimeAppLaunches";
constexpr const char* kFacebookKey = "hasFetchedFaceBookHighScores";
constexpr const char* kICloudKey = "IsiCloudDisabledByUser";

void StoreInt(const char* key, int v) { PreferenceStore::setInt(key, v); }
// Writes exactly 1 for true, which is the one value LoadValue accepts as true.
void StoreBool(const char* key, bool v) { PreferenceStore::setInt(key, v ? 1 : 0); }
void StoreFloat(const char* key, float v) { PreferenceStore::setFloat(key, v); }

void LoadValue(const StoredValue& v) {
  // Without this test a profile saved before a key existed would replace the field's default with
  // 0: the eagle time would load as 0 instead of 8.
  if (v.load != Load::Always && !PreferenceStore::hasKey(v.key)) return;
  switch (v.kind) {
    case Kind::Bool:
      *static_cast<bool*>(v.field) = PreferenceStore::getInt(v.key, 0) == 1;
      break;
    case Kind::Float: {
      float f = PreferenceStore::getFloat(v.key, 0.0f);
      // A NaN or infinity would spread through any arithmetic done with it, so the value already
      // held stays.
      if (!std::isfinite(f)) {
        engine::Log::warning(std::string("profile: stored ") + v.key + " is not a number; keeping " +
                             std::to_string(*static_cast<float*>(v.field)));
        break;
      }
      *static_cast<float*>(v.field) = f;
      break;
    }
    case Kind::Int: {
      int stored = PreferenceStore::getInt(v.key, 0);
      // For _luloUpgradeLevel, limited to -1 to 2, a stored 7 becomes 2 and is logged; a stored 1
      // passes unchanged and silently.
      int i = std::clamp(stored, v.lo, v.hi);
      if (i != stored)
        engine::Log::warning(std::string("profile: stored ") + v.key + " " + std::to_string(stored) +
                             " is out of range; using " + std::to_string(i));
      // The jump-start count is also shown in an item's text, which a plain write to the field
      // would leave stale. This branch ignores `field` and calls JumpStarts by name, so another
      // row with this load mode would set the wrong value.
      if (v.load == Load::IfPresentThroughSetter)
        P::JumpStarts(i);
      else
        *static_cast<int*>(v.field) = i;
      break;
    }
  }
}

void SaveValue(const StoredValue& v) {
  switch (v.kind) {
    case Kind::Bool:
      StoreBool(v.key, *static_cast<bool*>(v.field));
      break;
    case Kind::Float:
      StoreFloat(v.key, *static_cast<float*>(v.field));
      break;
    case Kind::Int:
      StoreInt(v.key, *static_cast<int*>(v.field));
      break;
  }
}

void SaveProfile(bool runSaveOnly) {
  ZorviniCloudManager::The();
  // Alive until the function returns, so the rows and the mission records sent after them fall in
  // the same transaction.
  PreferenceStore::Batch batch;
  PreferenceStore::setString(ZorviniCloudManager::DataStoredWithDeviceUIDKey,
                             engine::SystemInfo::deviceUniqueIdentifier());
  for (const StoredValue& v : kProfile)
    if (!runSaveOnly || v.runSave) SaveValue(v);
  // Missions completed in this run are kept with the counters that completed them, so a
  // run killed while paused or on the continue screen loses neither.
  P::SendCompletedMissionsToExternalStorage();
}

// Holds, stores (uncommitted until the next save point), then re-checks the missions.
template <class T>
void HoldStoreCheck(T& field, T value, const char* key) {
  // T is deduced from both the field and the value, so their types must match exactly. The field
  // is set before the check because a mission goal may read it.
  field = value;
  if constexpr (std::is_same_v<T, float>)
    StoreFloat(key, value);
  else if constexpr (std::is_same_v<T, bool>)
    StoreBool(key, value);
  else
    StoreInt(key, value);
  P::UpdateCheckMissions(false);
}

// With infinite currency on, only what exceeds the shown amount reaches the held balance.
void SetBalance(int& held, int value, int infinite) {
  // Callers read the shown amount, add or subtract, and pass the result back. With 100 tokens held
  // and 999999 shown, a gain of 50 arrives as 1000049 and the held balance becomes 150.
  if (!P::InfiniteCurrency()) {
    held = value;
    return;
  }
  // A price of 30 arrives as 999969, below the shown amount, so it costs nothing.
  if (value <= infinite) return;
  // Summed in 64 bits, since two ints can exceed the int range: 2147483000 held plus a gain of
  // 1000 is capped at 2147483647 instead of overflowing.
  long long sum = static_cast<long long>(held) + (static_cast<long long>(value) - infinite);
  held = static_cast<int>(std::min<long long>(sum, INT_MAX));
}

}  // namespace

// Rows load in table order over whatever the fields hold, so a value without a stored key keeps
// its current value or drops to 0, depending on its load mode.
void PlayerData::LoadPersistentData() {
  ZorviniCloudManager::The();
  for (const StoredValue& v : kProfile) LoadValue(v);
}

void PlayerData::SavePersistentData() { SaveProfile(false); }
void PlayerData::SaveRoundPersistentData() { SaveProfile(true); }

// The currency rows load with Always, so a profile without these keys would read 0 tokens, not the
// default 250. Storing the grant is what makes it survive the next load.
void PlayerData::SetInitialTokenAndFedoraValues() {
  ZorviniCloudManager::The();
  m_playerTokens = StartingTokens;
  m_playerFedoras = StartingFedoras;
  PreferenceStore::Batch batch;
  StoreInt("PlayerTokens", m_playerTokens);
  StoreInt("PlayerFedoras", m_playerFedoras);
}

void PlayerData::InitializeUseriCloudPreference() {}
void PlayerData::SavePersistentDataInitialValues() { ZorviniCloudManager::The(); }
void PlayerData::RemovePersistentDataInitialValues() { ZorviniCloudManager::The(); }

int PlayerData::playerTokens() { return InfiniteCurrency() ? InfiniteTokens : m_playerTokens; }
void PlayerData::playerTokens(int value) { SetBalance(m_playerTokens, value, InfiniteTokens); }
int PlayerData::playerFedoras() { return InfiniteCurrency() ? InfiniteFedoras : m_playerFedoras; }
void PlayerData::playerFedoras(int value) { SetBalance(m_playerFedoras, value, InfiniteFedoras); }

bool PlayerData::InfiniteCurrency() {
  // -1 means not read yet. The first call fetches the stored setting and later calls use the held
  // one, so a change made in the store behind this class goes unnoticed.
  if (m_infiniteCurrency == -1) m_infiniteCurrency = PreferenceStore::getInt(InfiniteCurrencyKey, 0);
  return m_infiniteCurrency == 1;
}

void PlayerData::InfiniteCurrency(bool value) {
  m_infiniteCurrency = value ? 1 : 0;
  PreferenceStore::setInt(InfiniteCurrencyKey, m_infiniteCurrency);
  // Commits at once instead of waiting for the next save point.
  PreferenceStore::save();
}

// An equal score is ignored too, so the synchronize and the sort run only for a real record. The
// field and the store are updated before the sort.
void PlayerData::HighestAllTimeScore(int value) {
  if (value <= m_highestAllTimeScore) return;
  m_highestAllTimeScore = value;
  StoreInt("HigestAllTimeScore", value);
  ZorviniCloudManager::The()->Synchronize();
  ProgressionHooks::SortHighScores();
}

// Works on the difference, so callers pass the run's total, not an increment. With 2 in the run
// and 10 all-time, passing 3 gives 11 all-time; passing 0 for a new run leaves 11.
void PlayerData::RoundMalvornEncounterCount(int value) {
  if (value > m_roundMalvornEncounterCount)
    m_allTimeBossEncounters = static_cast<int>(
        std::min<long long>(static_cast<long long>(m_allTimeBossEncounters) + value - m_roundMalvornEncounterCount,
                            INT_MAX));
  // Set only after the rise has been worked out, as the old count is needed for the difference.
  m_roundMalvornEncounterCount = value;
  StoreInt("_allTimeBossEncounters", m_allTimeBossEncounters);
  UpdateCheckMissions(false);
}

void PlayerData::RoundPuffelEncounterCount(int value) {
  HoldStoreCheck(m_roundPuffelEncounterCount, value, "_allTimePuffelEncounters");
}
void PlayerData::AllTimeBossDefeats(int value) { HoldStoreCheck(m_allTimeBossDefeats, value, "_allTimeBossDefeats"); }
void PlayerData::AllTimeWindowsBroken(int value) {
  HoldStoreCheck(m_allTimeWindowsBroken, value, "_allTimeWindowsBroken");
}
void PlayerData::AllTimePippetSeenCount(int value) {
  HoldStoreCheck(m_allTimePippetSeenCount, value, "_allTimePippetSeen");
}

// The cap is tested against the total already held, and once it is reached the call does nothing,
// not even the mission check. The new total is not stored here; either bulk save writes it.
void PlayerData::AllTimeTokens(int value) {
  if (m_allTimeTokens >= MAX_ALL_TIME_TOKENS) return;
  m_allTimeTokens = value;
  UpdateCheckMissions(false);
}

// Unlike the token total, a capped count still re-checks the missions.
void PlayerData::AllTimePowerups(int value) {
  if (m_allTimePowerups < MAX_ALL_TIME_POWERUPS) m_allTimePowerups = value;
  UpdateCheckMissions(false);
}

// This setter and the three after it change only memory and re-check the missions; their totals
// reach the store with the next run or full save.
void PlayerData::AllTimeFedoras(int value) {
  m_allTimeFedoras = value;
  UpdateCheckMissions(false);
}
void PlayerData::AllTimeMagnetizers(int value) {
  m_allTimeMagnetizers = value;
  UpdateCheckMissions(false);
}
void PlayerData::AllTimeEaglePowerUpCount(int value) {
  m_allTimeEaglePowerUpCount = value;
  UpdateCheckMissions(false);
}
void PlayerData::AllTimeScoreMultipliers(int value) {
  m_allTimeScoreMultipliers = value;
  UpdateCheckMissions(false);
}

// The upgrade times are left out of the run save, so this write is what lets a new value be
// committed at a save point other than a full save.
void PlayerData::EagleUpgradeTime(float value) { HoldStoreCheck(m_eagleUpgradeTime, value, "_eagleUpgradeTime"); }
void PlayerData::InvulnerabilityUpgradeTime(float value) {
  HoldStoreCheck(m_invulnerabilityUpgradeTime, value, "_invulnerabilityUpgradeTime");
}
void PlayerData::MagnetUpgradeTime(float value) { HoldStoreCheck(m_magnetUpgradeTime, value, "_magnetUpgradeTime"); }
void PlayerData::ScoreMultUpgradeTime(float value) {
  HoldStoreCheck(m_scoreMultUpgradeTime, value, "_scoreMultUpgradeTime");
}
void PlayerData::PowerUpFreqChance(float value) { HoldStoreCheck(m_powerUpFreqChance, value, "_powerUpFreqChance"); }

void PlayerData::JumpStarts(int value) {
  m_jumpStarts = value;
  // Refreshed on load as well, because the _jumpStarts row comes through this setter. The text is
  // set before the missions are checked.
  AllItemData::SetJumpStartSpecialText(FormatN0(value));
  HoldStoreCheck(m_jumpStarts, value, "_jumpStarts");
}

void PlayerData::TotalUsedJumpStarts(int value) {
  HoldStoreCheck(m_totalUsedJumpStarts, value, "_totalJumpStartsUsed");
}
void PlayerData::coinDuplicatorUmbix(bool value) {
  HoldStoreCheck(m_coinDuplicatorUmbix, value, "CoinDuplicatorUmbix");
}

namespace {
// The weapon flags re-check before they store, and store only once the layer exists.
void SetWeaponFlag(bool& field, bool value, const char* key) {
  field = value;
  P::UpdateCheckMissions(false);
  // When the layer does not exist yet, the flag lives only in memory until a full save writes its
  // row; the run save leaves the weapon flags out.
  if (ZorviniCloudManager::Existing()) StoreBool(key, value);
}
}  // namespace

void PlayerData::hasWaterWeapon(bool value) { SetWeaponFlag(m_hasWaterWeapon, value, "hasWaterWeapon"); }
void PlayerData::hasFireWeapon(bool value) { SetWeaponFlag(m_hasFireWeapon, value, "hasFireWeapon"); }
void PlayerData::hasElectricWeapon(bool value) { SetWeaponFlag(m_hasElectricWeapon, value, "hasElectricWeapon"); }
void PlayerData::HasPinWeapon(bool value) { SetWeaponFlag(m_HasPinWeapon, value, "hasPinShooter"); }

void PlayerData::BabyUnlocked(bool value) { HoldStoreCheck(m_babyUnlocked, value, "_babyHeadUnlocked"); }
void PlayerData::BabyFedoraPercent(float value) { HoldStoreCheck(m_babyFedoraPercent, value, "_babyFedoraPercent"); }
void PlayerData::HasBabyBeenSeen(bool value) { HoldStoreCheck(m_HasBabyBeenSeen, value, "_babyHasBeenSeen"); }
void PlayerData::LuloUnlocked(bool value) { HoldStoreCheck(m_luloUnlocked, value, "_luloUnlocked"); }
// Takes the numbers of LuloUpgradeLevels, -1 for none up to 2 for high; the load clamps to the
// same range.
void PlayerData::LuloUpgradeLevel(int value) { HoldStoreCheck(m_luloUpgradeLevel, value, "_luloUpgradeLevel"); }
void PlayerData::HasLuloBeenSeen(bool value) { HoldStoreCheck(m_HasLuloBeenSeen, value, "_luloHasBeenSeen"); }

// The tutorial flags and the seen mission level are held and stored without a mission check, so
// setting them cannot complete a mission at that moment.
void PlayerData::ShouldNotShowTutorial(bool value) {
  m_ShouldNotShowTutorial = value;
  StoreBool("_ShouldNotShowTutorial", value);
}
void PlayerData::ShouldNotShowBossTutorial(bool value) {
  m_ShouldNotShowBossTutorial = value;
  StoreBool("_ShouldNotShowBossTutorial", value);
}
void PlayerData::ShouldNotShowBossTutorialNoGadget(bool value) {
  m_ShouldNotShowBossTutorialNoGadget = value;
  StoreBool("_ShouldNotShowBossTutorialNoGadget", value);
}
void PlayerData::MaxMissionLevelSeenByUserIndex(int value) {
  m_MaxMissionLevelSeenByUserIndex = value;
  StoreInt("_MaxMissionLevelSeenByUserIndex", value);
}

void PlayerData::DoubleTokensEnabled(bool value) {
  HoldStoreCheck(m_doubleTokensEnabled, value, "_doubleTokensEnabled");
}
void PlayerData::TripleTokensEnabled(bool value) {
  HoldStoreCheck(m_tripleTokensEnabled, value, "_tripleTokensEnabledStr");
}
void PlayerData::DoubleTokenAppearTime(int value) {
  HoldStoreCheck(m_doubleTokenAppearTime, value, "_doubleTokenAppearTime");
}
void PlayerData::TripleTokenAppearTime(int value) {
  HoldStoreCheck(m_tripleTokenAppearTime, value, "_tripleTokenAppearTime");
}
void PlayerData::BabyChancePercent(float value) {
  HoldStoreCheck(m_babyChancePercent, value, "_babyChancePercent");
}

// There is no field behind this count; a store without the key answers 0.
int PlayerData::AllTimeAppLaunches() { return PreferenceStore::getInt(kAppLaunchesKey, 0); }
void PlayerData::AllTimeAppLaunches(int value) { PreferenceStore::setInt(kAppLaunchesKey, value); }

// Answers from the store, not from the held flag. Any positive number counts as true here, whereas
// the Bool rows of kProfile need exactly 1.
bool PlayerData::HasFetchedFaceBookHighScores() { return PreferenceStore::getInt(kFacebookKey, 0) > 0; }
void PlayerData::HasFetchedFaceBookHighScores(bool value) {
  m_hasFetchedFaceBookHighScores = value;
  StoreBool(kFacebookKey, value);
}

void PlayerData::IsiCloudDisabledByUser(bool value) {
  StoreBool(kICloudKey, value);
  m_isiCloudDisabledByUser = true;
}

// Gives JumpStarts the grouped digits for the item text: 12345 is split into 12 and 345.
std::string PlayerData::FormatN0(int value) { return UIHelper::FormatN0(value); }

}  // namespace game
