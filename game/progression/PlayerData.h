#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class Level;
class Mission;

// The player's profile for the life of the process: currencies, run and all-time counters,
// upgrade strengths, flags, the mission level reached and the three current missions.
// Each property is a getter `X()` and a setter `X(value)` over the public field `m_x`.
// Stored values are written to the preference store and committed at the save points
// (the bulk saves, purchases, the first-launch grant and the settings); every counter
// setter re-checks the current missions.
class PlayerData {
 public:
  enum class LuloUpgradeLevels { None = -1, Low = 0, Medium = 1, High = 2 };
  enum class GadgetTypes { None = -1, Water = 0, Fire = 1, Electric = 2, PinShooter = 3 };

  static constexpr int InfiniteTokens = 999999;
  static constexpr int InfiniteFedoras = 9999;
  static constexpr const char* InfiniteCurrencyKey = "InfiniteCurrency";
  static constexpr float EAGLE_UPGRADE_DURATIONS[] = {9, 10, 11, 12, 13};
  static constexpr float MAGNETIZER_UPGRADE_DURATIONS[] = {5, 6, 7, 8, 9, 10};
  static constexpr float INVINCIBILITY_UPGRADE_DURATIONS[] = {5, 6, 7, 8, 9, 10};
  static constexpr float SCOREMULTIPLIER_UPGRADE_DURATIONS[] = {5, 6, 7, 8, 9, 10};
  static constexpr int MAX_ALL_TIME_TOKENS = 999999999;
  static constexpr int MAX_ALL_TIME_POWERUPS = 999999999;
  static constexpr int MAX_CONTINUE_COST = 65536;
  static constexpr int StartingTokens = 250;
  static constexpr int StartingFedoras = 0;

  // ---- Load and save -------------------------------------------------------------------
  // Reads the profile; the catalogue must be built first. Out-of-range stored values are
  // clamped (logged) so that nothing stored can crash, hang or add currency.
  static void LoadPersistentData();
  // Every profile key, from the held values, in one transaction (with the records of the
  // completed current missions).
  static void SavePersistentData();
  // The run's keys, in one transaction (with the records of the completed current missions).
  static void SaveRoundPersistentData();
  // 250 tokens and 0 fedoras, committed at once.
  static void SetInitialTokenAndFedoraValues();
  static void InitializeUseriCloudPreference();
  static void SavePersistentDataInitialValues();
  static void RemovePersistentDataInitialValues();

  // ---- Currencies ----------------------------------------------------------------------
  // With infinite currency on the getters answer 999999 / 9999 and the setters only add
  // what exceeds that, so gains count and spending is free.
  static int playerTokens();
  static void playerTokens(int value);
  static int playerFedoras();
  static void playerFedoras(int value);
  static bool InfiniteCurrency();
  static void InfiniteCurrency(bool value);

  // ---- Stored values -------------------------------------------------------------------
  static int HighestAllTimeScore() { return m_highestAllTimeScore; }
  // Only a higher value is taken; it rebuilds the high-score list.
  static void HighestAllTimeScore(int value);
  // The run's villain encounters. A rise is added to AllTimeBossEncounters, which is what
  // "_allTimeBossEncounters" stores, so resetting the run's count keeps the all-time one.
  static int RoundMalvornEncounterCount() { return m_roundMalvornEncounterCount; }
  static void RoundMalvornEncounterCount(int value);
  static int AllTimeBossEncounters() { return m_allTimeBossEncounters; }
  static int RoundPuffelEncounterCount() { return m_roundPuffelEncounterCount; }
  static void RoundPuffelEncounterCount(int value);
  static int AllTimeBossDefeats() { return m_allTimeBossDefeats; }
  static void AllTimeBossDefeats(int value);
  static int AllTimeWindowsBroken() { return m_allTimeWindowsBroken; }
  static void AllTimeWindowsBroken(int value);
  static int AllTimeTokens() { return m_allTimeTokens; }
  static void AllTimeTokens(int value);
  static int AllTimePowerups() { return m_allTimePowerups; }
  static void AllTimePowerups(int value);
  static int AllTimeFedoras() { return m_allTimeFedoras; }
  static void AllTimeFedoras(int value);
  static int AllTimeMagnetizers() { return m_allTimeMagnetizers; }
  static void AllTimeMagnetizers(int value);
  static int AllTimeEaglePowerUpCount() { return m_allTimeEaglePowerUpCount; }
  static void AllTimeEaglePowerUpCount(int value);
  static int AllTimeScoreMultipliers() { return m_allTimeScoreMultipliers; }
  static void AllTimeScoreMultipliers(int value);
  static int AllTimeMeters() { return m_allTimeMeters; }
  static void AllTimeMeters(int value) { m_allTimeMeters = value; }
  static int AllTimeScore() { return m_AllTimeScore; }
  static void AllTimeScore(int value) { m_AllTimeScore = value; }
  static float EagleUpgradeTime() { return m_eagleUpgradeTime; }
  static void EagleUpgradeTime(float value);
  static float InvulnerabilityUpgradeTime() { return m_invulnerabilityUpgradeTime; }
  static void InvulnerabilityUpgradeTime(float value);
  static float MagnetUpgradeTime() { return m_magnetUpgradeTime; }
  static void MagnetUpgradeTime(float value);
  static float ScoreMultUpgradeTime() { return m_scoreMultUpgradeTime; }
  static void ScoreMultUpgradeTime(float value);
  static float PowerUpFreqChance() { return m_powerUpFreqChance; }
  static void PowerUpFreqChance(float value);
  static int JumpStarts() { return m_jumpStarts; }
  // Also sets the jump-start item's "owned" line.
  static void JumpStarts(int value);
  static int TotalUsedJumpStarts() { return m_totalUsedJumpStarts; }
  static void TotalUsedJumpStarts(int value);
  static int AllTimePippetSeenCount() { return m_allTimePippetSeenCount; }
  static void AllTimePippetSeenCount(int value);
  static bool coinDuplicatorUmbix() { return m_coinDuplicatorUmbix; }
  static void coinDuplicatorUmbix(bool value);
  static bool hasWaterWeapon() { return m_hasWaterWeapon; }
  static void hasWaterWeapon(bool value);
  static bool hasFireWeapon() { return m_hasFireWeapon; }
  static void hasFireWeapon(bool value);
  static bool hasElectricWeapon() { return m_hasElectricWeapon; }
  static void hasElectricWeapon(bool value);
  static bool HasPinWeapon() { return m_HasPinWeapon; }
  static void HasPinWeapon(bool value);
  static bool BabyUnlocked() { return m_babyUnlocked; }
  static void BabyUnlocked(bool value);
  static float BabyFedoraPercent() { return m_babyFedoraPercent; }
  static void BabyFedoraPercent(float value);
  static bool HasBabyBeenSeen() { return m_HasBabyBeenSeen; }
  static void HasBabyBeenSeen(bool value);
  static bool LuloUnlocked() { return m_luloUnlocked; }
  static void LuloUnlocked(bool value);
  static int LuloUpgradeLevel() { return m_luloUpgradeLevel; }
  static void LuloUpgradeLevel(int value);
  static bool HasLuloBeenSeen() { return m_HasLuloBeenSeen; }
  static void HasLuloBeenSeen(bool value);
  static bool ShouldNotShowTutorial() { return m_ShouldNotShowTutorial; }
  static void ShouldNotShowTutorial(bool value);
  static bool ShouldNotShowBossTutorial() { return m_ShouldNotShowBossTutorial; }
  static void ShouldNotShowBossTutorial(bool value);
  static bool ShouldNotShowBossTutorialNoGadget() { return m_ShouldNotShowBossTutorialNoGadget; }
  static void ShouldNotShowBossTutorialNoGadget(bool value);
  static int MaxMissionLevelSeenByUserIndex() { return m_MaxMissionLevelSeenByUserIndex; }
  static void MaxMissionLevelSeenByUserIndex(int value);

  static bool DoubleTokensEnabled() { return m_doubleTokensEnabled; }
  static void DoubleTokensEnabled(bool value);
  static bool TripleTokensEnabled() { return m_tripleTokensEnabled; }
  static void TripleTokensEnabled(bool value);
  static int DoubleTokenAppearTime() { return m_doubleTokenAppearTime; }
  static void DoubleTokenAppearTime(int value);
  static int TripleTokenAppearTime() { return m_tripleTokenAppearTime; }
  static void TripleTokenAppearTime(int value);
  static float BabyChancePercent() { return m_babyChancePercent; }
  static void BabyChancePercent(float value);

  // Read from and written to the store on every call ("_mAllTimeAppLaunches"). The write
  // commits with the first-launch grant (or the next save), so the count and the grant are
  // stored together.
  static int AllTimeAppLaunches();
  static void AllTimeAppLaunches(int value);
  // True when the stored integer is above 0.
  static bool HasFetchedFaceBookHighScores();
  static void HasFetchedFaceBookHighScores(bool value);
  // Always reads true (cloud storage is never offered); the setter stores the value.
  static bool IsiCloudDisabledByUser() { return m_isiCloudDisabledByUser; }
  static void IsiCloudDisabledByUser(bool value);

  // ---- Run counters ----------------------------------------------------------------------
  static int RoundScore() { return m_roundScore; }
  static void RoundScore(int value);
  static int RoundScoreBonus() { return m_roundScoreBonus; }
  // Holds value x AllMissionData.TotalScoreMultiplier.
  static void RoundScoreBonus(int value);
  static int RoundTokens() { return m_roundTokens; }
  static void RoundTokens(int value);
  static int RoundFedoras() { return m_roundFedoras; }
  static void RoundFedoras(int value);
  static int RoundMeters() { return m_roundMeters; }
  // Steps the metre notifications (1000, 10000, then every 10000) and re-checks the
  // missions once per 500 metres.
  static void RoundMeters(int value);
  static int RoundPowerups() { return m_roundPowerups; }
  static void RoundPowerups(int value);
  static int RoundMagnetizers() { return m_roundMagnetizers; }
  static void RoundMagnetizers(int value);
  static int RoundInvincibility() { return m_roundInvincibility; }
  static void RoundInvincibility(int value);
  static int RoundEaglePowerUpCount() { return m_roundEaglePowerUpCount; }
  static void RoundEaglePowerUpCount(int value);
  static int RoundPlayerSlidesUnderObstacles() { return m_roundPlayerSlidesUnderObstacles; }
  static void RoundPlayerSlidesUnderObstacles(int value);
  static int RoundPlayerSlides() { return m_roundPlayerSlides; }
  static void RoundPlayerSlides(int value);
  static int RoundScoreMultipliers() { return m_roundScoreMultipliers; }
  static void RoundScoreMultipliers(int value);
  static int RoundBossBonusScore() { return m_roundBossBonusScore; }
  // Holds value x TotalScoreMultiplier and adds the same to the run's score directly.
  static void RoundBossBonusScore(int value);
  static int RoundBossEncounters() { return m_roundBossEncounters; }
  static void RoundBossEncounters(int value);
  static int RoundBossDefeats() { return m_roundBossDefeats; }
  static void RoundBossDefeats(int value);
  static int RoundBouncesWhileInvincible() { return m_roundBouncesWhileInvincible; }
  static void RoundBouncesWhileInvincible(int value);
  static int RoundJumpOverBotsCount() { return m_roundJumpOverBotsCount; }
  static void RoundJumpOverBotsCount(int value);
  static int RoundJumpOverBoxesCount() { return m_roundJumpOverBoxesCount; }
  static void RoundJumpOverBoxesCount(int value);
  static int RoundWindowsBroken() { return m_roundWindowsBroken; }
  static void RoundWindowsBroken(int value);
  static int RoundContinues() { return m_roundContinues; }
  static void RoundContinues(int value);
  static int RoundGadgetUses() { return m_roundGadgetUses; }
  static void RoundGadgetUses(int value);
  static bool RoundHasFiredMaxedOutWeapon() { return m_roundHasFiredMaxedOutWeapon; }
  static void RoundHasFiredMaxedOutWeapon(bool value);
  static int RoundMaxPowerGadgetFire() { return m_roundMaxPowerGadgetFire; }
  static void RoundMaxPowerGadgetFire(int value);
  static int RoundJumps() { return m_roundJumps; }
  static void RoundJumps(int value);
  static int RoundScenesChanged() { return m_roundScenesChanged; }
  static void RoundScenesChanged(int value);
  static bool RoundDidUseJumpStart() { return m_RoundDidUseJumpStart; }
  static void RoundDidUseJumpStart(bool value) { m_RoundDidUseJumpStart = value; }
  static bool RoundIsPippetTokenCollected() { return m_roundIsPippetTokenCollected; }
  static void RoundIsPippetTokenCollected(bool value);
  static int RoundPippetSeenCount() { return m_roundPippetSeenCount; }
  static void RoundPippetSeenCount(int value);
  static int RoundBabyHeadSeenCount() { return m_roundBabyHeadSeenCount; }
  static void RoundBabyHeadSeenCount(int value);
  static bool RoundHasCollectedFedoraFromBabyHead() { return m_roundHasCollectedFedoraFromBabyHead; }
  static void RoundHasCollectedFedoraFromBabyHead(bool value);
  static bool RoundHasCollectedItemFromBabyHead() { return m_roundHasCollectedItemFromBabyHead; }
  static void RoundHasCollectedItemFromBabyHead(bool value);
  static int RoundMissionsComplete() { return m_roundMissionsComplete; }
  static void RoundMissionsComplete(int value) { m_roundMissionsComplete = value; }

  // RoundScore + RoundScoreBonus, also offered to HighestAllTimeScore.
  static int GetTotalRoundScore();

  // ---- Continue price, gadgets, character --------------------------------------------
  static int BaseContinueCost() { return m_baseContinueCost; }
  // Below 0 or above 65536 is held as 65536.
  static void ContinueCost(int value);
  // Held cost minus the reduction bought; never below 1.
  static int ContinueCost();
  static int ContinueCostReduction();
  static int TotalTokenMultiplier() { return m_coinDuplicatorUmbix ? 2 : 1; }
  static int GadgetsUnlocked();
  static int WaterWeaponUpgrades();
  static void WaterWeaponUpgrades(int value);
  static int FireWeaponUpgrades();
  static void FireWeaponUpgrades(int value);
  static int ElectricWeaponUpgrades();
  static void ElectricWeaponUpgrades(int value);
  static void CurrentCharacterIndex(int index) { m_currentCharacterNameIndex = index; }
  // The lower-case model name of the chosen character's current costume ("" without a GUI).
  static std::string CurrentCharacterName();

  // ---- Current missions ----------------------------------------------------------------
  static void UpdateCheckMissions(bool forceUpdate);
  static void SetNewMissions();
  static bool ReplaceMission(int index);
  static void SendCompletedMissionsToExternalStorage();
  // Skips the mission for its token price; the caller has checked the balance.
  static bool BuyCurrentMission(Mission* mission);
  static bool BuyCurrentMission(int index);
  static Mission* GetMissionData(int index);
  static int GetMissionCountPerGroup() { return 3; }
  static void UpdateMissionProgressAchievements() {}
  static void UpdateTokenAchievements() {}
  static void UpdateFedoraAchievements() {}
  static void CheckForGadgetUpgradeAchievements() {}
  static Level* CurrentLevel();
  static int CurrentLevelBadgeVal();

  // "N0": digits grouped by threes (UIHelper.FormatN0).
  static std::string FormatN0(int value);

  // Every value back to its default (tests; a new process).
  static void Reset();

  // ---- Fields --------------------------------------------------------------------------
  inline static int m_playerTokens = StartingTokens;
  inline static int m_playerFedoras = StartingFedoras;
  inline static int m_infiniteCurrency = -1;
  inline static int m_highestAllTimeScore = 0;
  inline static int m_roundMalvornEncounterCount = 0;
  inline static int m_allTimeBossEncounters = 0;
  inline static int m_roundPuffelEncounterCount = 0;
  inline static int m_allTimeBossDefeats = 0;
  inline static int m_allTimeWindowsBroken = 0;
  inline static int m_allTimeTokens = 0;
  inline static int m_allTimePowerups = 0;
  inline static int m_allTimeFedoras = 0;
  inline static int m_allTimeMagnetizers = 0;
  inline static int m_allTimeEaglePowerUpCount = 0;
  inline static int m_allTimeScoreMultipliers = 0;
  inline static int m_allTimeMeters = 0;
  inline static int m_AllTimeScore = 0;
  inline static float m_eagleUpgradeTime = 8;
  inline static float m_invulnerabilityUpgradeTime = 4;
  inline static float m_magnetUpgradeTime = 4;
  inline static float m_scoreMultUpgradeTime = 4;
  inline static float m_powerUpFreqChance = 10;
  inline static int m_jumpStarts = 0;
  inline static int m_totalUsedJumpStarts = 0;
  inline static int m_allTimePippetSeenCount = 0;
  inline static bool m_coinDuplicatorUmbix = false;
  inline static bool m_hasWaterWeapon = false;
  inline static bool m_hasFireWeapon = false;
  inline static bool m_hasElectricWeapon = false;
  inline static bool m_HasPinWeapon = false;
  inline static bool m_babyUnlocked = false;
  inline static float m_babyFedoraPercent = 0;
  inline static bool m_HasBabyBeenSeen = false;
  inline static bool m_luloUnlocked = false;
  inline static int m_luloUpgradeLevel = -1;
  inline static bool m_HasLuloBeenSeen = false;
  inline static bool m_ShouldNotShowTutorial = false;
  inline static bool m_ShouldNotShowBossTutorial = false;
  inline static bool m_ShouldNotShowBossTutorialNoGadget = false;
  inline static int m_MaxMissionLevelSeenByUserIndex = 0;
  inline static bool m_doubleTokensEnabled = false;
  inline static bool m_tripleTokensEnabled = false;
  inline static int m_doubleTokenAppearTime = 3000;
  inline static int m_tripleTokenAppearTime = 6000;
  inline static float m_babyChancePercent = 10;
  inline static bool m_hasFetchedFaceBookHighScores = false;
  inline static bool m_isiCloudDisabledByUser = true;

  inline static int m_roundScore = 0;
  inline static int m_roundScoreBonus = 0;
  inline static int m_roundTokens = 0;
  inline static int m_roundFedoras = 0;
  inline static int m_roundMeters = 0;
  inline static int m_roundPowerups = 0;
  inline static int m_roundMagnetizers = 0;
  inline static int m_roundInvincibility = 0;
  inline static int m_roundEaglePowerUpCount = 0;
  inline static int m_roundPlayerSlidesUnderObstacles = 0;
  inline static int m_roundPlayerSlides = 0;
  inline static int m_roundScoreMultipliers = 0;
  inline static int m_roundBossBonusScore = 0;
  inline static int m_roundBossEncounters = 0;
  inline static int m_roundBossDefeats = 0;
  inline static int m_roundBouncesWhileInvincible = 0;
  inline static int m_roundJumpOverBotsCount = 0;
  inline static int m_roundJumpOverBoxesCount = 0;
  inline static int m_roundWindowsBroken = 0;
  inline static int m_roundContinues = 0;
  inline static int m_roundGadgetUses = 0;
  inline static bool m_roundHasFiredMaxedOutWeapon = false;
  inline static int m_roundMaxPowerGadgetFire = 0;
  inline static int m_roundJumps = 0;
  inline static int m_roundScenesChanged = 0;
  inline static bool m_RoundDidUseJumpStart = false;
  inline static bool m_roundIsPippetTokenCollected = false;
  inline static int m_roundPippetSeenCount = 0;
  inline static int m_roundBabyHeadSeenCount = 0;
  inline static bool m_roundHasCollectedFedoraFromBabyHead = false;
  inline static bool m_roundHasCollectedItemFromBabyHead = false;
  inline static int m_roundMissionsComplete = 0;

  inline static int m_baseContinueCost = 1;
  inline static int m_continueCost = 0;
  inline static std::int64_t NextScoreToBeat = 0;
  inline static GadgetTypes m_currentGadgetType = GadgetTypes::None;
  inline static int m_currentCharacterNameIndex = 0;
  inline static int CostumesOwned = 0;
  inline static bool OwnSuperZorvin = false;
  inline static bool OwnCoconutZorvin = false;
  inline static bool OwnQuennet = false;
  inline static bool OwnQuennetPrincess = false;
  inline static bool OwnBodrick = false;
  inline static bool OwnGentlemenBodrick = false;
  inline static bool OwnGullen = false;
  inline static bool OwnVikingGullen = false;

  inline static float ms_BossPointValueInitial = 15000;
  inline static float ms_BossPointDecPerSec = 250;
  inline static float ms_BossPointValueMinimum = 250;
  inline static float PuffelPointValueInitial = 7500;
  inline static float PuffelPointDecPerSec = 2500;
  inline static float PuffelPointValueMinimum = 125;

  inline static std::optional<std::vector<Mission*>> m_currentMissions;

 private:
  inline static int m_nextMeterNotification = 0;
  inline static int m_nextMeterMissionCheck = 0;
};

}  // namespace game
